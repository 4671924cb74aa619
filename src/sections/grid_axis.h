#pragma once

// Scrolling arithmetic along one axis of a section grid (rows or columns), in pixels.
//
// An axis is a list of cell sizes and a viewport extent. Only whole cells scroll: the first
// shown cell is an index, and a cell counts as shown in full when it ends inside the viewport.
// The grid model uses these rules for its rows and its scrolling columns alike.

#include <vector>

namespace tarvel::sections::grid_axis {

// The last cell that ends inside the viewport when `first` is shown first. At least `first`,
// even when that cell alone is taller than the viewport, so that a page move always moves.
int lastFullyShown(const std::vector<int> &sizes, int first, int extent);

// The first cell to show so that `index` is the last cell shown in full, or `index` itself when
// it does not fit whole. Never less than `lowest` (the first scrolling cell of the axis).
int firstShowingAsLast(const std::vector<int> &sizes, int index, int extent, int lowest);

// The first cell to show so that `index` is shown in full, moving as little as possible from
// `first`: a cell before the shown ones becomes the first shown; a cell after them becomes the
// last shown in full; a shown cell leaves `first` as it is.
int scrolledToShow(const std::vector<int> &sizes, int first, int index, int extent, int lowest);

// The greatest first cell that still leaves no empty space after the last cell.
int maxFirst(const std::vector<int> &sizes, int extent, int lowest);

} // namespace tarvel::sections::grid_axis
