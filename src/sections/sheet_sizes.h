#pragma once

// Row heights and column widths as a spreadsheet shows them on a 96 dpi screen. Heights are
// stored in twips (1/20 point); widths in 1/256 of the width of the digit zero in the
// workbook's default font, which for the usual 10- and 11-point default fonts is 7 pixels.

namespace tarvel::sections {

inline constexpr int kDigitWidthPixels = 7;

// A height in twips, in whole pixels (15 twips to the pixel at 96 dpi), rounded.
int rowHeightPixels(int twips);

// A COLINFO or STANDARDWIDTH width (1/256 character, padding included), in pixels.
int columnWidthPixels(int width256);

// A DEFCOLWIDTH width (whole characters, without the cell padding), in pixels: the characters,
// 5 pixels of padding and grid line, rounded up to a multiple of 8 as spreadsheets do.
int defaultColumnWidthPixels(int characters);

// A size at 100 % scaled to the sheet's zoom, rounded.
int scaledByZoom(int pixels, int zoomPercent);

} // namespace tarvel::sections
