#pragma once

// Strings as BIFF8 stores them: a character count, a flags byte, then the characters either
// as single bytes (the high byte of each UTF-16 unit left out) or as UTF-16LE, optionally
// followed by rich-text runs and phonetic data. When a string runs into a CONTINUE body, the
// characters go on after a fresh flags byte that may switch between the two widths; the runs
// and the phonetic data simply go on.

#include "sections/byte_cursor.h"
#include "sections/read_result.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tarvel::sections {

// Reads one string at the cursor, with a count of countBytes (1 or 2) bytes, and appends it to
// out as UTF-8 (unpaired surrogates become U+FFFD). breaks are the offsets in the cursor's
// span where CONTINUE bodies begin. Fails, leaving out as it was, with a message naming what
// ran short when the string runs past the end of the span.
std::optional<ReadError> appendBiffString(ByteCursor &cursor, std::span<const std::size_t> breaks,
                                          int countBytes, std::string &out);

// The same, returning the string.
ReadStep<std::string> readBiffString(ByteCursor &cursor, std::span<const std::size_t> breaks,
                                     int countBytes);

} // namespace tarvel::sections
