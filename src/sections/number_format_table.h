#pragma once

// The number formats that every workbook knows by id without storing them in a FORMAT record.

#include <cstdint>
#include <string>

namespace tarvel::sections {

// The format code of a built-in format id, or an empty text for an id that is not built in.
std::string builtInFormat(std::uint16_t id);

} // namespace tarvel::sections
