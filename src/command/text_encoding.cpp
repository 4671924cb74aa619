/*
 * Converts between UTF-8 and UTF-16 through one decoder, decodeAt, which toUtf16 and
 * singleCodePoint both use. toUtf8 joins surrogate pairs itself and leaves the encoding to
 * sections::appendUtf8. Every malformed sequence becomes U+FFFD and consumes exactly one byte, so
 * decoding always moves forward and ends. The next byte then starts a fresh attempt, which can
 * yield several replacements for one broken sequence.
 */
#include "command/text_encoding.h"

#include "sections/utf8.h"

#include <cstdint>

namespace tarvel::command {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kNoCharacter = 0xFFFF;

// Decodes the code point at text[at], moves at past it; a malformed sequence (overlong,
// surrogate, truncated, past U+10FFFF) gives U+FFFD and consumes one byte.
char32_t decodeAt(std::string_view text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // Leads C0 and C1 are left out because they only begin overlong two-byte forms. F5 and above
    // would exceed U+10FFFF, and continuation bytes 80–BF used as leads fall to the else branch.
    // minimum catches overlong three- and four-byte forms; for example, E0 80 80 decodes to 0,
    // which is below 0x800.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // Callers keep at below text.size(), so the subtraction cannot wrap around.
    if (text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) {
            ++at;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return value;
}

} // namespace

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const char32_t c = decodeAt(utf8, at);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // For example, U+1F600 gives v = 0xF600. That yields the high unit 0xD800 + 0x3D =
            // 0xD83D and the low unit 0xDC00 + 0x200 = 0xDE00.
            const char32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t k = 0; k < utf16.size(); ++k) {
        char32_t c = utf16[k];
        // A high surrogate is combined only when a low one follows it directly; otherwise each
        // unit goes to appendUtf8 on its own.
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < utf16.size() && utf16[k + 1] >= 0xDC00
            && utf16[k + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[k + 1] - 0xDC00u);
            ++k;
        }
        sections::appendUtf8(out, c); // a lone surrogate becomes U+FFFD there
    }
    return out;
}

char32_t singleCodePoint(std::string_view utf8)
{
    if (utf8.empty())
        return kNoCharacter;
    std::size_t at = 0;
    const char32_t c = decodeAt(utf8, at);
    // The text is rejected when bytes remain after the first code point. It is also rejected when
    // the decoder returned U+FFFD from malformed bytes; a decoded replacement counts only when the
    // input is the encoded replacement character itself.
    if (at != utf8.size() || (c == kReplacement && utf8 != "\xEF\xBF\xBD"))
        return kNoCharacter;
    return c;
}

} // namespace tarvel::command
