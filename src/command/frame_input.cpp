/*
 * Turns the command's words, from options or CSV fields, into the stability library's enums and
 * back again. It also bounds the number of spans, names an option the way its source spells it,
 * and checks the foot options against each other. parseStorey compares against storeyWord's
 * output, so it accepts exactly the words that storeyWord writes.
 */
#include "command/frame_input.h"

#include <algorithm>
#include <cctype>

namespace tarvel::command {

namespace {

// Only given is lower-cased, so word must be lower case or it never matches. ranges::equal is
// false for unequal lengths, so "HINGED" matches "hinged" but "hinge" does not.
bool sameWord(std::string_view given, std::string_view word)
{
    return std::ranges::equal(given, word, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

constexpr int kMostSpans = 1000;

} // namespace

std::optional<stability::Support> parseBase(std::string_view word)
{
    if (sameWord(word, "hinged"))
        return stability::Support::Hinged;
    if (sameWord(word, "fixed"))
        return stability::Support::Fixed;
    if (sameWord(word, "elastic"))
        return stability::Support::Elastic;
    return std::nullopt;
}

std::optional<stability::FarEnd> parseFarEnd(std::string_view word)
{
    if (sameWord(word, "roller"))
        return stability::FarEnd::Roller;
    if (sameWord(word, "continuous"))
        return stability::FarEnd::Continuous;
    if (sameWord(word, "fixed"))
        return stability::FarEnd::Fixed;
    return std::nullopt;
}

std::optional<Axis> parseAxis(std::string_view word)
{
    if (sameWord(word, "x"))
        return Axis::X;
    if (sameWord(word, "y"))
        return Axis::Y;
    return std::nullopt;
}

std::optional<stability::Mode> parseMode(std::string_view word)
{
    if (sameWord(word, "sway"))
        return stability::Mode::Sway;
    if (sameWord(word, "braced"))
        return stability::Mode::Braced;
    return std::nullopt;
}

std::optional<stability::Storey> parseStorey(std::string_view word)
{
    // The four storeys in one list, so that a word is matched against storeyWord's spelling for
    // each.
    for (const auto storey : {stability::Storey::Single, stability::Storey::Top,
                              stability::Storey::Intermediate, stability::Storey::Bottom}) {
        if (sameWord(word, storeyWord(storey)))
            return storey;
    }
    return std::nullopt;
}

std::optional<int> parseSpans(std::string_view word)
{
    // Only 1 to 4 plain digits pass, which keeps the sum below 10000 and free of int overflow.
    // Signs, spaces and points are refused, while leading zeros are taken: "0007" is 7.
    if (word.empty() || word.size() > 4
        || !std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int spans = 0;
    for (const char c : word)
        spans = spans * 10 + (c - '0');
    // "0" and "1001" through "9999" fall outside the range and give nothing.
    if (spans < 1 || spans > kMostSpans)
        return std::nullopt;
    return spans;
}

// "lower_lr1" becomes "--lower-lr1" on the command line and stays "lower_lr1" for a CSV header.
std::string optionName(std::string_view key, Naming naming)
{
    if (naming == Naming::Csv)
        return std::string(key);
    std::string name = "--";
    for (const char c : key)
        name.push_back(c == '_' ? '-' : c);
    return name;
}

// The rules are tried in order and the first that applies is the only message returned, so a row
// breaking two rules reports the earlier one.
std::optional<std::string> combinationError(const FrameInput &frame, const FootOptionsGiven &given,
                                            Naming naming)
{
    const auto name = [naming](std::string_view key) { return optionName(key, naming); };
    // The family of lower-beam options, written "--lower-…" or "lower_…" as the naming asks.
    const std::string lower = name("lower_") + "…";
    if (frame.footIsJoint() && given.base)
        return name("base") + " не върви с ригели в долния възел (" + lower
            + "): тогава долният край на колоната е възел, а не основа";
    if (given.below && !frame.footIsJoint())
        return name("below_jc") + " и " + name("below_lc")
            + " описват колоната под долния възел и вървят с ригелите в него (" + lower + ")";
    // Only a base that is really used, with no beams at the foot, needs a stiffness.
    if (frame.base == stability::Support::Elastic && !frame.footIsJoint() && !given.stiffness)
        return name("base") + " elastic иска " + name("base_stiffness")
            + " S, ротационната коравина на основата в kN·m/rad";
    if (given.stiffness && (frame.base != stability::Support::Elastic || frame.footIsJoint()))
        return name("base_stiffness") + " върви само с " + name("base") + " elastic";
    // Only a single or bottom storey stands on a base; top and intermediate must have beams at the
    // foot.
    const bool onFoundation
        = frame.storey == stability::Storey::Single || frame.storey == stability::Storey::Bottom;
    if (!onFoundation && !frame.footIsJoint())
        return name("storey") + " " + std::string(storeyWord(frame.storey))
            + " иска ригели в долния възел (" + lower
            + "): колоната стъпва на етажа под нея, а не на основа";
    if (onFoundation && frame.footIsJoint())
        return name("storey") + " " + std::string(storeyWord(frame.storey))
            + " не върви с ригели в долния възел: колоната стъпва на основа (за колона над "
              "друг етаж дайте "
            + name("storey") + " top или intermediate)";
    return std::nullopt;
}

std::string_view baseWord(stability::Support base)
{
    switch (base) {
    case stability::Support::Hinged:
        return "hinged";
    case stability::Support::Fixed:
        return "fixed";
    case stability::Support::Elastic:
        return "elastic";
    }
    // Reached only by a value outside the enumerators, which then reads as the default, hinged.
    // The other word functions fall back the same way.
    return "hinged";
}

std::string_view farEndWord(stability::FarEnd farEnd)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        return "roller";
    case stability::FarEnd::Continuous:
        return "continuous";
    case stability::FarEnd::Fixed:
        return "fixed";
    }
    return "roller";
}

std::string_view modeWord(stability::Mode mode)
{
    return mode == stability::Mode::Sway ? "sway" : "braced";
}

std::string_view storeyWord(stability::Storey storey)
{
    switch (storey) {
    case stability::Storey::Single:
        return "single";
    case stability::Storey::Top:
        return "top";
    case stability::Storey::Intermediate:
        return "intermediate";
    case stability::Storey::Bottom:
        return "bottom";
    }
    return "single";
}

} // namespace tarvel::command
