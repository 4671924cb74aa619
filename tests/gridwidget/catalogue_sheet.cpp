/*
 * Builds a sheet shaped like the section catalogue: each row has a text designation in column 0
 * and numbers in all later columns, on 22 × 64 px defaults.
 */
#include "catalogue_sheet.h"

#include <string>

namespace tarvel::test {

using sections::Cell;
using sections::PlacedCell;

sections::Sheet catalogueSheet(int rows, int extraColumns)
{
    sections::Sheet sheet;
    sheet.rowCount = rows;
    sheet.columnCount = 3 + extraColumns;
    sheet.defaultRowHeight = 22;
    sheet.defaultColumnWidth = 64;
    for (int r = 0; r < rows; ++r) {
        PlacedCell name {r, 0, {}};
        name.cell.kind = Cell::Kind::Text;
        // Designations step by 20 from 100: row 0 is "HEA 100" and row 5 is "HEA 200".
        name.cell.text = "HEA " + std::to_string(100 + 20 * r);
        sheet.cells.push_back(name);
        for (int c = 1; c < sheet.columnCount; ++c) {
            PlacedCell value {r, c, {}};
            value.cell.kind = Cell::Kind::Number;
            // Row 2, column 1 holds 2001.5, so every number differs.
            value.cell.number = 1000.0 * r + c + 0.5;
            value.cell.format = "General";
            sheet.cells.push_back(value);
        }
    }
    return sheet;
}

} // namespace tarvel::test
