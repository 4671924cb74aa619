#pragma once

// UTF-8 <-> UTF-16 for the command's texts: arguments and CSV fields arrive in UTF-8, the
// calculation reads UTF-16, and everything goes out in UTF-8. Bytes that are no UTF-8 become
// U+FFFD, so that any input still ends in a message and never in a crash.

#include <string>
#include <string_view>

namespace tarvel::command {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// The one code point of a UTF-8 text, or U+FFFF (no character) when the text holds more or
// less than one well-formed code point.
char32_t singleCodePoint(std::string_view utf8);

} // namespace tarvel::command
