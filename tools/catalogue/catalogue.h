#pragma once

// The section catalogue that the program reads from its workbook: one row per section holding
// the designation, Jx (strong axis) and Jy (weak axis) in cm4, in five family blocks. The rows are
// made from the section facts: I sections keep their published values, hollow sections get theirs
// from their geometry. Values are texts so that they reach the workbook exactly as written here.

#include "catalogue/section_facts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::catalogue {

struct FamilyBlock
{
    std::string_view family;
    int firstRow;
    int rowCount;
};

// The blocks in table order; the program jumps to their first rows by number.
inline constexpr std::array<FamilyBlock, 5> familyBlocks = {{
    {"HEA", 0, 24},
    {"HEB", 24, 24},
    {"IPE", 48, 19},
    {"SHS", 67, 148},
    {"RHS", 215, 164},
}};
inline constexpr int catalogueRowCount = 379;

struct CatalogueRow
{
    std::string designation;
    std::string jx;
    std::string jy;

    friend bool operator==(const CatalogueRow &, const CatalogueRow &) = default;
};

struct CatalogueResult
{
    std::vector<CatalogueRow> rows;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

// Errors, naming the row: facts in the wrong family block or of the wrong count; a designation
// holding a comma, quote or control character; a published value that is not a plain decimal;
// a hollow section without a wall, too thin to have a hole, or whose corner radius is not the
// cold-formed one for its wall.
CatalogueResult makeCatalogue(const std::vector<SectionFact> &facts);

// The catalogue as comma-separated text without a header row, one LF-ended line per row.
std::string writeCatalogueCsv(const std::vector<CatalogueRow> &rows);

// Reads text written by writeCatalogueCsv. Errors name the line that has not three fields.
CatalogueResult parseCatalogueCsv(std::string_view text);

// Digits with at most one decimal point among them: no sign, grouping or exponent.
bool isPlainDecimal(std::string_view text);

} // namespace tarvel::catalogue
