#pragma once

// UTF-8 encoding of code points, as the cores hand texts on in UTF-8. Surrogates and values
// past U+10FFFF are no characters and become U+FFFD.

#include <cstddef>
#include <string>

namespace tarvel::sections {

inline constexpr std::size_t kMaxUtf8Bytes = 4;

// Writes the code point at out, which has room for kMaxUtf8Bytes, and returns the end.
char *writeUtf8(char *out, char32_t c);

void appendUtf8(std::string &out, char32_t c);

} // namespace tarvel::sections
