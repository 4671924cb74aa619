#pragma once

// One frame as the command is asked to check it, from the command line or from a CSV row: the
// base, the beams' far end, and for each member its length and either its J text or a section
// of the catalogue. Texts are kept exactly as given, since the calculation judges them the way
// the window judges its fields.

#include "stability/exact_mu.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::command {

enum class Axis { X, Y };

struct MemberInput
{
    std::string length; // Lc, Lr1 or Lr2, as given
    std::optional<std::string> j; // the J text, when given as a number
    std::optional<std::string> section; // the designation, when taken from the catalogue
    Axis axis = Axis::X; // which J of the section: Jx (x) or Jy (y)

    bool usesCatalogue() const { return section.has_value(); }
};

struct FrameInput
{
    stability::Base base = stability::Base::Hinged;
    stability::FarEnd farEnd = stability::FarEnd::Roller;
    MemberInput column;
    MemberInput right;
    std::optional<MemberInput> left; // none: the one-beam case

    bool usesCatalogue() const
    {
        return column.usesCatalogue() || right.usesCatalogue() || (left && left->usesCatalogue());
    }
};

// The words of the command line and of the CSV columns; ASCII letters in any case. Nothing is
// returned for any other word.
std::optional<stability::Base> parseBase(std::string_view word);
std::optional<stability::FarEnd> parseFarEnd(std::string_view word);
std::optional<Axis> parseAxis(std::string_view word);

// The same words back, in lower case, as JSON and the messages write them.
std::string_view baseWord(stability::Base base);
std::string_view farEndWord(stability::FarEnd farEnd);

} // namespace tarvel::command
