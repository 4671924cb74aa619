#pragma once

// Reads the first worksheet of an Excel 97-2003 workbook (BIFF8 records in the "Workbook"
// stream of a compound file) into a Sheet.
//
// Bytes flow through the layers in one direction: compound file -> record stream (CONTINUE
// bodies joined) -> one parse function per record -> Sheet. Every layer reports damage as a
// value; nothing here throws, and nothing is handed on until the whole read has succeeded.

#include "sections/read_result.h"

#include <cstdint>
#include <span>
#include <string>

namespace tarvel::sections {

// Reads a workbook held in memory. Errors: `The file "" is invalid` for bytes that are no
// compound file or hold no "Workbook" stream; the reader's own message, naming the record and
// its offset, for damaged records.
ReadResult readWorkbook(std::span<const std::uint8_t> bytes);

// Opens the file for reading (a bare name is looked up in the current working directory),
// reads it whole and closes it, then reads it as above. A file that cannot be opened or read
// gives `Cannot open file "<full path>". <the system's description of the error>`, of the kind
// CannotOpen.
ReadResult readWorkbookFile(const std::string &fileName);

} // namespace tarvel::sections
