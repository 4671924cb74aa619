/*
 * Builds the catalogue-shaped sheet through the cells' add method: a text designation in column 0
 * and a number in each later column of every row.
 */
#include "catalogue_sheet.h"

#include <string>

namespace tarvel::test {

using sections::CellView;

sections::Sheet catalogueSheet(int rows, int extraColumns)
{
    sections::Sheet sheet;
    sheet.rowCount = rows;
    sheet.columnCount = 3 + extraColumns;
    sheet.defaultRowHeight = 22;
    sheet.defaultColumnWidth = 64;
    for (int r = 0; r < rows; ++r) {
        const std::string name = "HEA " + std::to_string(100 + 20 * r);
        // Row r is named for 100 + 20r, so row 5 gives "HEA 200".
        sheet.cells.add(r, 0, CellView::ofText(name));
        for (int c = 1; c < sheet.columnCount; ++c)
            sheet.cells.add(r, c, CellView::ofNumber(1000.0 * r + c + 0.5, "General"));
    }
    return sheet;
}

} // namespace tarvel::test
