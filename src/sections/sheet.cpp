/*
 * Finds a cell by binary search over cells, which this relies on being ordered by row and then
 * column. A position with no stored cell yields one shared static empty cell, so the reference
 * returned outlives any call.
 */
#include "sections/sheet.h"

#include <algorithm>

namespace tarvel::sections {

const Cell &Sheet::at(int row, int column) const
{
    static const Cell empty;
    const auto it = std::lower_bound(cells.begin(), cells.end(), std::pair(row, column),
                                     [](const PlacedCell &placed, const std::pair<int, int> &key) {
                                         return std::pair(placed.row, placed.column) < key;
                                     });
    if (it == cells.end() || it->row != row || it->column != column)
        return empty;
    return it->cell;
}

} // namespace tarvel::sections
