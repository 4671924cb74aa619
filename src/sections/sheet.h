#pragma once

// The first worksheet of a workbook, as the section grids need it: every cell with its
// number format, the used range, and the row and column sizes in pixels.
//
// The workbook reader fills a Sheet completely before handing it on, so a failed read never
// leaves a half-filled one behind. Cell texts are made on demand by cellText(), so that one
// loaded sheet can be shown under either decimal separator.

#include "sections/sheet_cells.h"

#include <string>
#include <vector>

namespace tarvel::sections {

struct Sheet
{
    int rowCount = 0; // last used row, counted from 1; 0 for an empty sheet
    int columnCount = 0; // last used column, counted from 1; 0 when no row holds a cell

    // Only the cells that hold a value, row by row and left to right, each position once. A
    // sheet may use row 65535 while holding a handful of cells, so the storage is sparse.
    SheetCells cells;

    // Sizes in pixels at 96 dpi, already scaled by the sheet's zoom.
    int defaultRowHeight = 20;
    int defaultColumnWidth = 64;
    std::vector<int> rowHeights; // one per row below rowCount
    std::vector<int> columnWidths; // one per column below columnCount
    int zoomPercent = 100;

    // The cell at (row, column), counted from 0; an empty cell outside the used range. Its
    // texts point into the sheet.
    CellView at(int row, int column) const { return cells.at(row, column); }
};

// The text a spreadsheet shows for the cell under its number format, written with the given
// decimal separator. Empty cells give an empty text.
std::string cellText(const CellView &cell, char32_t decimalSeparator);

} // namespace tarvel::sections
