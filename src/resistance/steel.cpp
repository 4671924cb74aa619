/*
 * Holds a table of three steel grades with yield strengths for two thickness bands, and maps a
 * grade to its name, text to a grade, and a grade with a thickness to f_y. Every lookup walks the
 * table; parsing trims blanks and compares letters regardless of case.
 */
#include "resistance/steel.h"

#include <array>

namespace tarvel::resistance {

namespace {

struct GradeRow
{
    SteelGrade grade;
    const char *name;
    double upTo40; // f_y for t ≤ 40 mm
    double upTo80; // f_y for 40 < t ≤ 80 mm
};

constexpr std::array<GradeRow, 3> kGrades = {{
    {SteelGrade::S235, "S235", 235, 215},
    {SteelGrade::S275, "S275", 275, 255},
    {SteelGrade::S355, "S355", 355, 335},
}};

const GradeRow &row(SteelGrade grade)
{
    for (const GradeRow &r : kGrades) {
        if (r.grade == grade)
            return r;
    }
    return kGrades[0]; // unreachable: every grade has a row
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

const char *steelName(SteelGrade grade)
{
    return row(grade).name;
}

SteelParse parseSteelGrade(std::string_view text)
{
    // Only spaces and tabs are trimmed, so " s355\t" parses as S355.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    for (const GradeRow &r : kGrades) {
        const std::string_view name = r.name;
        if (text.size() != name.size())
            continue;
        bool same = true;
        // The table's names are upper case, so upper-casing only the typed text makes "s275"
        // match.
        for (std::size_t i = 0; i < name.size(); ++i)
            same = same && upper(text[i]) == name[i];
        if (same)
            return {r.grade, {}};
    }
    return {std::nullopt,
            "Непозната стомана „" + std::string(text) + "“: възможни са S235, S275 и S355."};
}

std::optional<double> yieldStrength(SteelGrade grade, double thickness)
{
    // The negated comparisons also reject NaN; 50 mm of S275 gives 255 N/mm² and 81 mm gives no
    // value.
    if (!(thickness > 0) || !(thickness <= 80))
        return std::nullopt;
    const GradeRow &r = row(grade);
    return thickness <= 40 ? r.upTo40 : r.upTo80;
}

} // namespace tarvel::resistance
