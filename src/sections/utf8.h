#pragma once

// UTF-8 encoding of code points and of UTF-16 text, as the cores hand texts on in UTF-8.

#include <string>
#include <string_view>

namespace tarvel::sections {

void appendUtf8(std::string &out, char32_t c);

// Unpaired surrogates become U+FFFD.
std::string utf8FromUtf16(std::u16string_view text);

} // namespace tarvel::sections
