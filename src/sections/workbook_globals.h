#pragma once

// The workbook globals: the records at the start of the Workbook stream that the sheets refer
// to. From them the reader takes the shared strings, each cell style's number format and the
// stream offset of the first worksheet.

#include "sections/read_result.h"
#include "sections/sheet_cells.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel::sections {

struct WorkbookGlobals
{
    // The shared strings in UTF-8, back to back, and where each one lies in that text. The
    // sheet takes the text over, so its cells can point into it instead of copying.
    std::string sharedText;
    std::vector<TextRef> sharedStrings;
    // The distinct number format codes, "General" first, and each XF's index into them.
    std::vector<std::string> formats {"General"};
    std::vector<std::uint32_t> xfFormats;
    std::optional<std::size_t> firstWorksheet; // stream offset of the first worksheet's BOF
    std::size_t firstWorksheetPosition = 0; // its place among all sheets, counted from 0
    std::size_t end = 0; // stream offset just after the globals' EOF

    // The index of a cell's format code in formats; that of "General" for an index that
    // names no XF.
    std::uint32_t formatOf(std::size_t xf) const
    {
        return xf < xfFormats.size() ? xfFormats[xf] : 0;
    }
};

// Reads the globals from the start of the Workbook stream. Errors: Unsupported for another
// BIFF version or an encrypted workbook; Damaged for records that contradict themselves.
ReadStep<WorkbookGlobals> readWorkbookGlobals(std::span<const std::uint8_t> stream);

// Where the sheet at this position begins when the sheets' substreams are counted one by one
// from the end of the globals: for writers that put wrong offsets into BOUNDSHEET.
std::optional<std::size_t> countedSheetOffset(std::span<const std::uint8_t> stream,
                                              const WorkbookGlobals &globals);

// Checks that a BOF record of BIFF8 opens a substream of the given type at this offset.
// Errors: Unsupported naming another BIFF version; Damaged for anything else.
std::optional<ReadError> checkBof(std::span<const std::uint8_t> stream, std::size_t offset,
                                  std::uint16_t substreamType);

} // namespace tarvel::sections
