/*
 * Encodes code points as UTF-8, and converts UTF-16 text to UTF-8 by joining surrogate pairs and
 * handing each code point to that encoder.
 */
#include "sections/utf8.h"

namespace tarvel::sections {

void appendUtf8(std::string &out, char32_t c)
{
    // Values past U+10FFFF and surrogate values have no UTF-8 form, so they become U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    // Each UTF-16 unit yields at least one byte, so the input size is a lower bound for the
    // output.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A high surrogate followed by a low one makes one code point: 0xD83D 0xDE00 gives
        // 0x1F600. A surrogate outside such a pair goes on alone, and appendUtf8 turns it into
        // U+FFFD.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] < 0xE000) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace tarvel::sections
