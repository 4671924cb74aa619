#pragma once

// Splitting of the plain comma-separated files the catalogue tools read. Fields are never quoted
// in these files, so a comma always ends a field.

#include <string_view>
#include <vector>

namespace tarvel::catalogue {

// The lines of `text`, without their LF or CR LF endings; a final line ending adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// The comma-separated fields of one line; an empty line gives one empty field.
std::vector<std::string_view> splitFields(std::string_view line);

} // namespace tarvel::catalogue
