/*
 * Builds a sheet of rows × cols text cells, each naming its own column and row, with only the
 * default row height and column width set.
 */
#include "grid_test_sheets.h"

#include <string>

namespace tarvel::sections::test {

Sheet textSheet(int rows, int cols, int defaultRowHeight, int defaultColumnWidth)
{
    Sheet sheet;
    sheet.rowCount = rows;
    sheet.columnCount = cols;
    sheet.defaultRowHeight = defaultRowHeight;
    sheet.defaultColumnWidth = defaultColumnWidth;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Column 2 of row 10 reads "c2r10".
            const std::string text = "c" + std::to_string(c) + "r" + std::to_string(r);
            sheet.cells.add(r, c, CellView::ofText(text));
        }
    }
    return sheet;
}

} // namespace tarvel::sections::test
