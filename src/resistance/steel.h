#pragma once

// Structural steel grades and their yield strength by the thickness of the thickest part
// (БДС EN 1993-1-1, Table 3.1): rolled sections to EN 10025-2, cold-formed hollow sections to
// EN 10219-1 (S235JRH, S275J0H, S355J2H), which the table gives the same values.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::resistance {

enum class SteelGrade { S235, S275, S355 };

// "S235", "S275" or "S355".
const char *steelName(SteelGrade grade);

// The grade named by the text (case and surrounding blanks ignored: "s355 " is S355), or the
// reason in Bulgarian why there is none.
struct SteelParse
{
    std::optional<SteelGrade> grade;
    std::string reason;
};
SteelParse parseSteelGrade(std::string_view text);

// f_y in N/mm² for the thickest part of thickness t (mm): the first column for t ≤ 40 mm, the
// second for 40 < t ≤ 80 mm. The table ends at 80 mm; beyond it, and for t ≤ 0, there is none.
std::optional<double> yieldStrength(SteelGrade grade, double thickness);

} // namespace tarvel::resistance
