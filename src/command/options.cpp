/*
 * Turns the words after the program's name into Options or a one-line usage error. parseOptions
 * first collects every option into a map from name to text, checking each name against the known
 * lists and refusing repeats. It then picks the mode in a fixed order: help, then version, then
 * batch, then frame. For a frame, frameFrom reads the named choices first, then the members, then
 * the resistance, and finally hands the result to combinationError. Each helper returns an error
 * text or nullopt, and the first error ends parsing; numbers and designations stay as texts.
 */
#include "command/options.h"

#include "command/resistance_check.h"
#include "command/text_encoding.h"
#include "resistance/steel.h"

#include <algorithm>
#include <array>
#include <map>

namespace tarvel::command {

namespace {

// The options that describe the frame, each with a value; refused beside --csv, as --json is.
// clang-format off
constexpr std::array<std::string_view, 35> kFrameOptions {
    "--base", "--far-end",
    "--jc", "--column", "--column-axis", "--lc",
    "--j2", "--right-beam", "--right-beam-axis", "--lr2",
    "--j1", "--left-beam", "--left-beam-axis", "--lr1",
    "--frame", "--base-stiffness", "--storey", "--spans",
    "--lower-j1", "--lower-left-beam", "--lower-left-beam-axis", "--lower-lr1",
    "--lower-j2", "--lower-right-beam", "--lower-right-beam-axis", "--lower-lr2",
    "--above-jc", "--above-lc", "--below-jc", "--below-lc",
    "--steel", "--axial-force", "--out-of-plane-length", "--gamma-m0", "--gamma-m1"};
// clang-format on
// The column's resistance: --steel asks for it, and the others go with it only.
constexpr std::array<std::string_view, 4> kResistanceOptions {
    "--axial-force", "--out-of-plane-length", "--gamma-m0", "--gamma-m1"};
// These options take a value but do not describe the frame, so the --csv check lets them through.
constexpr std::array<std::string_view, 3> kOtherValued {"--catalogue", "--decimal-separator",
                                                        "--csv"};
// Flags never take a value; "-h" is stored under "--help" so it counts as the same option.
constexpr std::array<std::string_view, 4> kFlags {"--json", "--help", "-h", "--version"};

bool isOneOf(std::string_view word, std::span<const std::string_view> list)
{
    return std::ranges::find(list, word) != list.end();
}

using Given = std::map<std::string_view, std::string, std::less<>>;

// The names of one member's options.
struct MemberOptions
{
    // The option names for J, catalogue section, section axis and length, in that order.
    std::string_view j, section, axis, length;
};

// Requires exactly one of J or section, allows an axis only with a section, and always requires a
// length. The checks run in that order, so "--jc 1 --column X" without --lc reports "not both"
// rather than the missing length. For example, "--jc 1000 --lc 300" sets j to "1000" and length to
// "300" and leaves axis as it was.
std::optional<std::string> memberFrom(const Given &given, const MemberOptions &names,
                                      MemberInput &member)
{
    const auto j = given.find(names.j);
    const auto section = given.find(names.section);
    const auto axis = given.find(names.axis);
    const auto length = given.find(names.length);
    if (j != given.end() && section != given.end())
        return "give either " + std::string(names.j) + " or " + std::string(names.section)
            + ", not both";
    if (j == given.end() && section == given.end())
        return "missing " + std::string(names.j) + " J or " + std::string(names.section)
            + " SECTION";
    if (axis != given.end() && section == given.end())
        return std::string(names.axis) + " goes with " + std::string(names.section);
    if (length == given.end())
        return "missing " + std::string(names.length) + " L";
    // The axis is parsed before j or section is written, so a bad axis returns before the member
    // is filled.
    if (axis != given.end()) {
        const std::optional<Axis> parsed = parseAxis(axis->second);
        if (!parsed)
            return std::string(names.axis) + " must be x or y, not '" + axis->second + "'";
        member.axis = *parsed;
    }
    if (j != given.end())
        member.j = j->second;
    else
        member.section = section->second;
    member.length = length->second;
    return std::nullopt;
}

// A decimal separator that the number syntax can tell from the rest of a number.
std::optional<char16_t> separatorFrom(std::string_view text)
{
    // The separator must fit in one char16_t and must not be a surrogate, U+FFFE or U+FFFF, a
    // control character, a digit, a sign, e, E or a space. Otherwise a number such as "1e-3" could
    // not be split unambiguously. For example, "," (0x2C) passes and becomes u','.
    const char32_t c = singleCodePoint(text);
    if (c > 0xFFFD || c < 0x20 || c == 0x7F || (c >= '0' && c <= '9') || c == '+' || c == '-'
        || c == 'e' || c == 'E' || c == ' ' || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return static_cast<char16_t>(c);
}

// A beam that takes part when any of its options is given.
std::optional<std::string> optionalMemberFrom(const Given &given, const MemberOptions &names,
                                              std::optional<MemberInput> &member)
{
    // The beam is absent only when none of its four options is given. Any one of them brings it
    // in, and memberFrom then demands the rest: "--lr1 300" alone gives "missing --j1 J or
    // --left-beam SECTION".
    if (!given.contains(names.j) && !given.contains(names.section) && !given.contains(names.axis)
        && !given.contains(names.length))
        return std::nullopt;
    // The member is created before it is filled. After an error it stays set, but the error ends
    // parsing anyway.
    member.emplace();
    return memberFrom(given, names, *member);
}

// A column that shares a joint: its J and its length, both or neither.
std::optional<std::string> sharingColumnFrom(const Given &given, std::string_view j,
                                             std::string_view length,
                                             std::optional<MemberInput> &column)
{
    // A sharing column is given only by a J value, with no section or axis, and both of its
    // options must come together.
    const auto jValue = given.find(j);
    const auto lengthValue = given.find(length);
    if (jValue == given.end() && lengthValue == given.end())
        return std::nullopt;
    if (jValue == given.end())
        return std::string(length) + " иска и " + std::string(j) + " J";
    if (lengthValue == given.end())
        return std::string(j) + " иска и " + std::string(length) + " L";
    column.emplace();
    column->j = jValue->second;
    column->length = lengthValue->second;
    return std::nullopt;
}

// The resistance's options, after the column: its steel is a choice, and its section must come
// from the catalogue, since a J value has no geometry. The numbers are judged with the frame's.
std::optional<std::string> resistanceFrom(const Given &given, FrameInput &frame)
{
    // Without --steel, any of the four resistance options is an error rather than being silently
    // ignored.
    const auto steel = given.find("--steel");
    if (steel == given.end()) {
        for (const std::string_view option : kResistanceOptions) {
            if (given.contains(option))
                return std::string(option) + " върви само със --steel";
        }
        return std::nullopt;
    }
    // The grade is parsed here only so it can be judged; what is stored is the steel text itself.
    if (const resistance::SteelParse grade = resistance::parseSteelGrade(steel->second);
        !grade.grade)
        return "--steel: " + grade.reason;
    // This runs after the column is read, because it checks how frame.column was given.
    if (!frame.column.usesCatalogue())
        return typedColumnError(kOptionNames);
    ResistanceInput &input = frame.resistance.emplace();
    input.steel = steel->second;
    // Copies the option's text if it was given and leaves the field empty otherwise, so the
    // calculation can tell an omitted value from one that was given.
    const auto optional = [&given](std::string_view option) -> std::optional<std::string> {
        const auto found = given.find(option);
        return found == given.end() ? std::nullopt : std::optional(found->second);
    };
    input.axialForce = optional("--axial-force");
    input.outOfPlaneLength = optional("--out-of-plane-length");
    input.gammaM0 = optional("--gamma-m0");
    input.gammaM1 = optional("--gamma-m1");
    return std::nullopt;
}

// The named choices are checked first, so a bad --frame value is reported before a missing member.
// The column and right beam are required, while the lower and left beams and the sharing columns
// are optional. Resistance comes last because it reads frame.column.
std::optional<std::string> frameFrom(const Given &given, FrameInput &frame)
{
    if (const auto mode = given.find("--frame"); mode != given.end()) {
        const std::optional<stability::Mode> parsed = parseMode(mode->second);
        if (!parsed)
            return "--frame трябва да е sway или braced, а не '" + mode->second + "'";
        frame.mode = *parsed;
    }
    if (const auto base = given.find("--base"); base != given.end()) {
        const std::optional<stability::Support> parsed = parseBase(base->second);
        if (!parsed)
            return "--base must be hinged, fixed or elastic, not '" + base->second + "'";
        frame.base = *parsed;
    }
    // The stiffness stays a text; only its presence is passed on to combinationError below.
    if (const auto stiffness = given.find("--base-stiffness"); stiffness != given.end())
        frame.baseStiffness = stiffness->second;
    if (const auto farEnd = given.find("--far-end"); farEnd != given.end()) {
        const std::optional<stability::FarEnd> parsed = parseFarEnd(farEnd->second);
        if (!parsed)
            return "--far-end must be roller, continuous or fixed, not '" + farEnd->second + "'";
        frame.farEnd = *parsed;
    }
    if (const auto storey = given.find("--storey"); storey != given.end()) {
        const std::optional<stability::Storey> parsed = parseStorey(storey->second);
        if (!parsed)
            return "--storey трябва да е single, top, intermediate или bottom, а не '"
                + storey->second + "'";
        frame.storey = *parsed;
    }
    if (const auto spans = given.find("--spans"); spans != given.end()) {
        const std::optional<int> parsed = parseSpans(spans->second);
        if (!parsed)
            return "--spans трябва да е цяло число от 1 до 1000, а не '" + spans->second + "'";
        frame.spans = *parsed;
    }
    if (auto error = memberFrom(given, {"--jc", "--column", "--column-axis", "--lc"}, frame.column))
        return error;
    if (auto error
        = memberFrom(given, {"--j2", "--right-beam", "--right-beam-axis", "--lr2"}, frame.right))
        return error;
    if (auto error = optionalMemberFrom(given, {"--j1", "--left-beam", "--left-beam-axis", "--lr1"},
                                        frame.left))
        return error;
    if (auto error = optionalMemberFrom(
            given, {"--lower-j1", "--lower-left-beam", "--lower-left-beam-axis", "--lower-lr1"},
            frame.lowerLeft))
        return error;
    if (auto error = optionalMemberFrom(
            given, {"--lower-j2", "--lower-right-beam", "--lower-right-beam-axis", "--lower-lr2"},
            frame.lowerRight))
        return error;
    if (auto error = sharingColumnFrom(given, "--above-jc", "--above-lc", frame.above))
        return error;
    if (auto error = sharingColumnFrom(given, "--below-jc", "--below-lc", frame.below))
        return error;
    if (auto error = resistanceFrom(given, frame))
        return error;
    // combinationError gets whether --base and --base-stiffness were actually typed, not just
    // frame.base, so that it can tell an explicit choice from the default.
    return combinationError(frame,
                            {.base = given.contains("--base"),
                             .stiffness = given.contains("--base-stiffness"),
                             .below = frame.below.has_value()},
                            Naming::CommandLine);
}

// A usage result carries no options, only the reason.
ParsedOptions usage(std::string error)
{
    return {std::nullopt, std::move(error)};
}

} // namespace

// Pass one builds the map and refuses any word that is not a known option. Pass two chooses the
// mode. An error from either pass returns at once.
ParsedOptions parseOptions(std::span<const std::string_view> arguments)
{
    Given given;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        std::string_view name = arguments[k];
        std::optional<std::string_view> value;
        // Only "--" names are split at '='. "-h=1" stays whole and is then reported as an unknown
        // option.
        if (name.starts_with("--")) {
            // The split is at the first '=', so "--catalogue=a=b.xls" gives the value "a=b.xls".
            if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        }
        if (isOneOf(name, kFlags)) {
            if (value)
                return usage("option " + std::string(name) + " takes no value");
        } else if (isOneOf(name, kFrameOptions) || isOneOf(name, kOtherValued)) {
            // "--lc=" already has an empty value, so in that case the next argument is not taken.
            // An option that is the last word with no '=' has no value and is refused.
            if (!value) {
                if (k + 1 == arguments.size())
                    return usage("option " + std::string(name) + " needs a value");
                value = arguments[++k];
            }
        } else if (name.starts_with('-')) {
            return usage("unknown option '" + std::string(name) + "'");
        } else {
            return usage("unexpected argument '" + std::string(name) + "'");
        }
        if (name == "-h")
            name = "--help";
        // The map refuses a second entry, which catches repeats in either form: "--lc 3 --lc=4",
        // or "-h --help" after the mapping above.
        if (!given.emplace(name, std::string(value.value_or(""))).second)
            return usage("option " + std::string(name) + " is given twice");
    }

    Options options;
    // Help wins over everything else, including version and any bad frame value. The checks on
    // those values come later and never run. Options::Mode already defaults to Help.
    if (given.contains("--help"))
        return {options, {}};
    if (given.contains("--version")) {
        options.mode = Options::Mode::Version;
        return {options, {}};
    }
    // The catalogue and separator are read before the modes split, so they apply in batch mode
    // too.
    if (const auto catalogue = given.find("--catalogue"); catalogue != given.end())
        options.catalogue = catalogue->second;
    if (const auto separator = given.find("--decimal-separator"); separator != given.end()) {
        options.decimalSeparator = separatorFrom(separator->second);
        if (!options.decimalSeparator)
            return usage("--decimal-separator takes one character other than a digit, a sign, "
                         "E, e or a space, not '"
                         + separator->second + "'");
    }

    options.json = given.contains("--json");
    // Batch mode refuses every frame option and --json, so a CSV run takes its frames only from
    // the file.
    if (const auto csv = given.find("--csv"); csv != given.end()) {
        for (std::string_view option : kFrameOptions) {
            if (given.contains(option))
                return usage(std::string(option) + " does not go with --csv");
        }
        if (options.json)
            return usage("--json does not go with --csv");
        // An empty value, as from "--csv=", is refused; "-" is the way to name standard input.
        if (csv->second.empty())
            return usage("--csv needs a file name, or - for standard input");
        options.mode = Options::Mode::Batch;
        options.csvFile = csv->second;
        return {options, {}};
    }

    // This is reached only with no arguments at all. Any other option, such as only --catalogue,
    // goes on to frameFrom and fails there on the missing column.
    if (given.empty())
        return usage("no frame given");
    options.mode = Options::Mode::Frame;
    if (auto error = frameFrom(given, options.frame))
        return usage(std::move(*error));
    return {options, {}};
}

} // namespace tarvel::command
