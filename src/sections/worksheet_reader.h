#pragma once

// The worksheet layer: reads the records of one worksheet substream, from its BOF to its EOF,
// into a Sheet. Cell records give values and number formats; ROW, COLINFO and the default
// size records give the sizes; SCL (or WINDOW2) the zoom. Substreams nested in the sheet, such
// as embedded charts, are skipped whole.

#include "sections/read_result.h"
#include "sections/sheet.h"
#include "sections/workbook_globals.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvel::sections {

// Reads the worksheet whose BOF lies at offset in the Workbook stream. The sheet takes over the
// globals' shared strings and number formats. Errors: Damaged for records that are cut or
// contradict themselves, naming the record and its offset.
ReadStep<Sheet> readWorksheet(std::span<const std::uint8_t> stream, std::size_t offset,
                              WorkbookGlobals globals);

} // namespace tarvel::sections
