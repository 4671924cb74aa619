#pragma once

// The workbook globals: the records at the start of the Workbook stream that the sheets refer
// to. From them the reader takes the shared strings, each cell style's number format and the
// stream offset of the first worksheet.

#include "sections/read_result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel::sections {

struct WorkbookGlobals
{
    std::vector<std::string> sharedStrings;
    std::vector<std::string> xfFormats; // the number format code of each XF, by index
    std::optional<std::size_t> firstWorksheet; // stream offset of the first worksheet's BOF
    std::size_t firstWorksheetPosition = 0; // its place among all sheets, counted from 0
    std::size_t end = 0; // stream offset just after the globals' EOF

    // The format code of a cell's XF; "General" for an index that names no XF.
    const std::string &formatOf(std::size_t xf) const;
};

// Reads the globals from the start of the Workbook stream. Errors: Unsupported for another
// BIFF version or an encrypted workbook; Damaged for records that contradict themselves.
Outcome<WorkbookGlobals> readWorkbookGlobals(std::span<const std::uint8_t> stream);

// Where the sheet at this position begins when the sheets' substreams are counted one by one
// from the end of the globals: for writers that put wrong offsets into BOUNDSHEET.
std::optional<std::size_t> countedSheetOffset(std::span<const std::uint8_t> stream,
                                              const WorkbookGlobals &globals);

// Checks that a BOF record of BIFF8 opens a substream of the given type at this offset.
// Errors: Unsupported naming another BIFF version; Damaged for anything else.
std::optional<ReadError> checkBof(std::span<const std::uint8_t> stream, std::size_t offset,
                                  std::uint16_t substreamType);

} // namespace tarvel::sections
