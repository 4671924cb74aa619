#pragma once

// The two halves of readWorkbook(), for a caller that owns the file's bytes and wants to let
// them go once the Workbook stream has been taken out of the compound file.

#include "sections/read_result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tarvel::sections {

// The bytes of the "Workbook" stream. Errors as for readWorkbook().
ReadStep<std::vector<std::uint8_t>> workbookStream(std::span<const std::uint8_t> bytes);

// The same from the file's bytes, given up: the stream is made in their buffer where it can be.
ReadStep<std::vector<std::uint8_t>> takeWorkbookStream(std::vector<std::uint8_t> bytes);

// Reads the first worksheet from the records of a Workbook stream.
ReadResult readWorkbookStream(std::span<const std::uint8_t> records);

} // namespace tarvel::sections
