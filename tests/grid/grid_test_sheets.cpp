/*
 * Builds a rows × cols sheet of text cells with the given default row height and column width,
 * each cell's text naming its column and then its row.
 */
#include "grid_test_sheets.h"

#include <utility>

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
            PlacedCell placed {r, c, {}};
            placed.cell.kind = Cell::Kind::Text;
            // Column comes first, then row: the cell at r = 3, c = 2 reads "c2r3".
            placed.cell.text = "c" + std::to_string(c) + "r" + std::to_string(r);
            sheet.cells.push_back(std::move(placed));
        }
    }
    return sheet;
}

} // namespace tarvel::sections::test
