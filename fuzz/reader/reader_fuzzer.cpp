// Feeds arbitrary bytes straight to the workbook reader, as a damaged or hostile file would. A
// read must end in a sheet that keeps the promises of its declaration, every cell of which
// renders under both decimal separators, or in an error that says why. The Workbook stream made
// inside the file's own buffer, as for a file read from disk, must match the one copied out.
// Anything else stops the fuzzer with the input that caused it.

#include "sections/workbook_reader.h"
#include "sections/workbook_stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

using tarvel::sections::Sheet;

// Stops the fuzzer, saying which promise the reader broke.
void require(bool condition, const char *promise)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

void checkSheet(const Sheet &sheet)
{
    // The format's limits, which the reader promises to keep: 65536 rows of 256 columns; a cell
    // past the last column is left out.
    using tarvel::sections::SheetCells;
    require(sheet.rowCount >= 0 && sheet.rowCount <= SheetCells::kRowLimit,
            "row count within 0..65536");
    require(sheet.columnCount >= 0 && sheet.columnCount <= SheetCells::kColumnLimit,
            "column count within 0..256");
    require(sheet.rowHeights.size() == static_cast<std::size_t>(sheet.rowCount),
            "one height per row");
    require(sheet.columnWidths.size() == static_cast<std::size_t>(sheet.columnCount),
            "one width per column");

    std::size_t rendered = 0;
    int lastRow = -1;
    int lastColumn = -1;
    for (const auto &placed : sheet.cells) {
        require(placed.row > lastRow || (placed.row == lastRow && placed.column > lastColumn),
                "cells row by row, left to right, each position once");
        require(placed.row >= 0 && placed.column >= 0 && placed.row < sheet.rowCount
                    && placed.column < sheet.columnCount,
                "cells inside the used range");
        lastRow = placed.row;
        lastColumn = placed.column;
        const auto &found = sheet.at(placed.row, placed.column);
        require(found.kind == placed.cell.kind && found.text == placed.cell.text,
                "at() finds every stored cell");
        rendered += cellText(placed.cell, U'.').size() + cellText(placed.cell, U',').size();
    }
    require(sheet.at(sheet.rowCount, sheet.columnCount).text.empty(),
            "an empty cell outside the used range");
    volatile std::size_t sink = rendered;
    (void)sink;
}

// A file read from disk gives its bytes up and its stream is made inside them; that must agree
// with the copy taken from bytes that stay untouched.
void checkStreamMadeInPlace(std::span<const std::uint8_t> bytes)
{
    const auto copied = tarvel::sections::workbookStream(bytes);
    const auto taken = tarvel::sections::takeWorkbookStream(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    require(taken.ok() == copied.ok(), "the stream made in place reads as the copy does");
    if (copied.ok())
        require(taken.value() == copied.value(), "the stream made in place holds the copy's bytes");
    else
        require(taken.error().message == copied.error().message,
                "the stream made in place fails as the copy does");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto result = tarvel::sections::readWorkbook(bytes);
    if (result.ok())
        checkSheet(*result.sheet);
    else
        require(!result.error.message.empty(), "a failed read says why");
    checkStreamMadeInPlace(bytes);
    return 0;
}
