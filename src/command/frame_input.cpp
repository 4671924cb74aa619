#include "command/frame_input.h"

#include <algorithm>
#include <cctype>

namespace tarvel::command {

namespace {

bool sameWord(std::string_view given, std::string_view word)
{
    return std::ranges::equal(given, word, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

std::optional<stability::Base> parseBase(std::string_view word)
{
    if (sameWord(word, "hinged"))
        return stability::Base::Hinged;
    if (sameWord(word, "fixed"))
        return stability::Base::Fixed;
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

std::string_view baseWord(stability::Base base)
{
    return base == stability::Base::Hinged ? "hinged" : "fixed";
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

} // namespace tarvel::command
