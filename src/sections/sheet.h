#pragma once

// The first worksheet of a workbook, as the section grids need it: every cell with its
// number format, the used range, and the row and column sizes in pixels.
//
// The workbook reader fills a Sheet completely before handing it on, so a failed read never
// leaves a half-filled one behind. Cell texts are made on demand by cellText(), so that one
// loaded sheet can be shown under either decimal separator.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel::sections {

// One cell as stored in the workbook. A formula cell holds its stored result, never the formula.
struct Cell
{
    enum class Kind : std::uint8_t { Empty, Text, Number, Boolean, Error };

    Kind kind = Kind::Empty;
    double number = 0.0; // Kind::Number
    bool boolean = false; // Kind::Boolean
    std::uint8_t error = 0; // Kind::Error: the workbook's error code (0x07 is #DIV/0!, ...)
    std::string text; // Kind::Text, UTF-8; line breaks kept as stored (CR LF)
    std::string format; // the cell's number format code; "General" for the built-in 0
};

// A cell that the workbook holds, at its position counted from 0.
struct PlacedCell
{
    int row = 0;
    int column = 0;
    Cell cell;
};

struct Sheet
{
    int rowCount = 0; // last used row, counted from 1; 0 for an empty sheet
    int columnCount = 0; // last used column, counted from 1; 0 when no row holds a cell

    // Only the cells that hold a value, row by row and left to right, each position once. A
    // sheet may use row 65535 while holding a handful of cells, so the storage is sparse.
    std::vector<PlacedCell> cells;

    // Sizes in pixels at 96 dpi, already scaled by the sheet's zoom.
    int defaultRowHeight = 20;
    int defaultColumnWidth = 64;
    std::vector<int> rowHeights; // one per row below rowCount
    std::vector<int> columnWidths; // one per column below columnCount
    int zoomPercent = 100;

    // The cell at (row, column), counted from 0; an empty cell outside the used range.
    const Cell &at(int row, int column) const;
};

// The text a spreadsheet shows for the cell under its number format, written with the given
// decimal separator. Empty cells give an empty text.
std::string cellText(const Cell &cell, char32_t decimalSeparator);

} // namespace tarvel::sections
