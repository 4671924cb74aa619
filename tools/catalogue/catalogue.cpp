#include "catalogue/catalogue.h"

#include "catalogue/hollow_section.h"
#include "catalogue/significant_figures.h"
#include "catalogue/text_fields.h"

#include <cmath>

namespace tarvel::catalogue {

namespace {

// Published values keep four significant figures, for example 349.2 or 111900.
constexpr int publishedFigures = 4;
// Second moments are computed in mm^4 and published in cm4. Since 1 cm is 10 mm, 1 cm4 is 10^4
// mm4.
constexpr double mm4PerCm4 = 1.0e4;

// Searches the five blocks in turn. Row 70 falls in SHS (rows 67 to 214), while a row at or past
// 379 matches no block and gives an empty view.
std::string_view expectedFamily(int row)
{
    for (const FamilyBlock &block : familyBlocks) {
        if (row >= block.firstRow && row < block.firstRow + block.rowCount)
            return block.family;
    }
    return {};
}

bool isHollow(std::string_view family)
{
    return family == "SHS" || family == "RHS";
}

bool isSafeDesignation(std::string_view designation)
{
    if (designation.empty())
        return false;
    for (const char c : designation) {
        // A comma or quote would split or quote a field once writeCatalogueCsv joins the row.
        // Characters below 0x20 include CR and LF, which would break the line.
        if (c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

// Fills the row's Jx and Jy from the hollow section's geometry; returns an error text or "".
std::string computeHollow(const SectionFact &fact, CatalogueRow &row)
{
    if (!fact.wall || *fact.wall <= 0.0)
        return "a hollow section needs a wall thickness t_mm";
    const double wall = *fact.wall;
    // The hole measures width - 2t by depth - 2t, so when either of these is zero or less there is
    // no hole.
    if (fact.width <= 2.0 * wall || fact.depth <= 2.0 * wall)
        return "the wall fills the whole section";
    const double radius = coldFormedOuterRadius(wall);
    // The radius from the file must match the computed one to within 1e-9 mm. For example, a 3 mm
    // wall needs 6 and an 8 mm wall needs 20.
    if (std::abs(radius - fact.cornerRadius) > 1.0e-9) {
        return "r_mm " + formatSignificant(fact.cornerRadius, 6)
            + " is not the cold-formed corner radius " + formatSignificant(radius, 6);
    }
    const double strong = roundedTubeSecondMoment(fact.width, fact.depth, wall, radius);
    // Swapping width and depth gives the moment about the other axis, because
    // roundedTubeSecondMoment works about the axis parallel to its first argument.
    const double weak = roundedTubeSecondMoment(fact.depth, fact.width, wall, radius);
    // For example, 1234567 mm4 / 1e4 = 123.4567 cm4, which is written as "123.5".
    row.jx = formatSignificant(strong / mm4PerCm4, publishedFigures);
    row.jy = formatSignificant(weak / mm4PerCm4, publishedFigures);
    return {};
}

} // namespace

bool isPlainDecimal(std::string_view text)
{
    // The digit flag rejects "" and "." on their own, and a second point falls to the else branch.
    // So "1.2.3" is false, while "12." and ".5" are true.
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

CatalogueResult makeCatalogue(const std::vector<SectionFact> &facts)
{
    CatalogueResult result;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const SectionFact &fact = facts[i];
        // The index is the row number counted from 0, matching FamilyBlock::firstRow.
        const int rowNumber = static_cast<int>(i);
        const std::string where
            = "row " + std::to_string(rowNumber) + " (" + fact.designation + "): ";
        const std::string_view family = expectedFamily(rowNumber);
        if (family.empty())
            return {{},
                    where + "beyond the catalogue's " + std::to_string(catalogueRowCount)
                        + " rows"};
        if (fact.family != family) {
            return {{},
                    where + "family \"" + fact.family + "\" where the catalogue has \""
                        + std::string(family) + "\""};
        }
        if (!isSafeDesignation(fact.designation))
            return {{},
                    where
                        + "the designation is empty or holds a comma, quote or control character"};

        // Members are in the order designation, jx, jy, so strongAxis becomes jx and weakAxis
        // becomes jy. Hollow rows then overwrite both.
        CatalogueRow row {fact.designation, fact.strongAxis, fact.weakAxis};
        if (isHollow(family)) {
            const std::string error = computeHollow(fact, row);
            if (!error.empty())
                return {{}, where + error};
        } else if (!isPlainDecimal(row.jx) || !isPlainDecimal(row.jy)) {
            return {{}, where + "Iy_cm4 and Iz_cm4 must be plain decimals"};
        }
        result.rows.push_back(std::move(row));
    }
    // Too many facts are caught inside the loop by expectedFamily, so this check catches too few.
    if (result.rows.size() != catalogueRowCount) {
        return {{},
                std::to_string(result.rows.size()) + " sections where the catalogue has "
                    + std::to_string(catalogueRowCount)};
    }
    return result;
}

std::string writeCatalogueCsv(const std::vector<CatalogueRow> &rows)
{
    std::string text;
    // Nothing is quoted or escaped. Rows made by makeCatalogue hold no comma in the designation,
    // and their Jx and Jy are plain decimals.
    for (const CatalogueRow &row : rows)
        text += row.designation + ',' + row.jx + ',' + row.jy + '\n';
    return text;
}

CatalogueResult parseCatalogueCsv(std::string_view text)
{
    CatalogueResult result;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string_view> fields = splitFields(lines[n]);
        // Only the field count is checked, so the three texts are kept exactly as written.
        if (fields.size() != 3) {
            return {{},
                    "line " + std::to_string(n + 1) + ": " + std::to_string(fields.size())
                        + " fields where a catalogue row has 3"};
        }
        result.rows.push_back(
            {std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return result;
}

} // namespace tarvel::catalogue
