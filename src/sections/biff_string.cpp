#include "sections/biff_string.h"

#include "sections/utf8.h"

#include <algorithm>

namespace tarvel::sections {

namespace {

constexpr std::uint8_t kHighByte = 0x01;
constexpr std::uint8_t kExtended = 0x04;
constexpr std::uint8_t kRich = 0x08;
constexpr char32_t kReplacement = 0xFFFD;

// The first CONTINUE boundary after position, or the end of the span.
std::size_t nextBreak(std::span<const std::size_t> breaks, std::size_t position, std::size_t end)
{
    const auto it = std::upper_bound(breaks.begin(), breaks.end(), position);
    return it == breaks.end() ? end : std::min(*it, end);
}

bool isLead(char32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isTrail(char32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

// Appends characters of one width to out as UTF-8. A lead surrogate at the end of a piece is
// held in lead, since its trail may come after a CONTINUE boundary.
void appendPiece(std::string &out, std::span<const std::uint8_t> bytes, std::size_t width,
                 char32_t &lead)
{
    // Single bytes below 0x80, the common case, are their own UTF-8.
    if (width == 1 && lead == 0
        && std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte < 0x80; })) {
        out.append(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return;
    }
    const std::size_t units = bytes.size() / width;
    const std::size_t at = out.size();
    // One byte can grow to two; a UTF-16 unit to three, a pair of them to four.
    out.resize(at + units * (width == 1 ? 2 : 3) + (lead != 0 ? 3 : 0));
    char *const begin = out.data() + at;
    char *put = begin;
    if (width == 1) {
        if (lead != 0) {
            put = writeUtf8(put, kReplacement);
            lead = 0;
        }
        for (const std::uint8_t byte : bytes) {
            if (byte < 0x80) {
                *put++ = static_cast<char>(byte);
            } else {
                *put++ = static_cast<char>(0xC0 | (byte >> 6));
                *put++ = static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
    } else {
        for (std::size_t i = 0; i < units; ++i) {
            const char32_t unit = loadU16(bytes, i * 2);
            if (lead != 0) {
                if (isTrail(unit)) {
                    put = writeUtf8(put, 0x10000 + ((lead - 0xD800) << 10) + (unit - 0xDC00));
                    lead = 0;
                    continue;
                }
                put = writeUtf8(put, kReplacement);
                lead = 0;
            }
            if (isLead(unit))
                lead = unit;
            else
                put = writeUtf8(put, isTrail(unit) ? kReplacement : unit);
        }
    }
    out.resize(at + static_cast<std::size_t>(put - begin));
}

} // namespace

std::optional<ReadError> appendBiffString(ByteCursor &cursor, std::span<const std::size_t> breaks,
                                          int countBytes, std::string &out)
{
    const std::size_t start = cursor.position();
    const std::size_t count = countBytes == 1 ? cursor.u8() : cursor.u16();
    std::uint8_t flags = cursor.u8();
    const std::size_t runs = (flags & kRich) ? cursor.u16() : 0;
    const std::size_t phoneticBytes = (flags & kExtended) ? cursor.u32() : 0;
    if (cursor.failed())
        return damaged("at byte " + std::to_string(start) + " of the record has a cut header");

    const std::size_t mark = out.size();
    char32_t lead = 0;
    std::size_t done = 0;
    while (done < count) {
        // Characters cut by a CONTINUE: its body starts with the flags for the rest. A body
        // may hold nothing but those flags, so there can be several in a row.
        while (!breaks.empty() && !cursor.failed()
               && std::binary_search(breaks.begin(), breaks.end(), cursor.position()))
            flags = cursor.u8();
        if (cursor.failed())
            break;
        const std::size_t end
            = breaks.empty() ? cursor.size() : nextBreak(breaks, cursor.position(), cursor.size());
        const std::size_t width = (flags & kHighByte) ? 2 : 1;
        // Halved by a shift: a division by a width not known in advance costs more than the
        // rest of a short string.
        const std::size_t room = end - cursor.position();
        const std::size_t fit = std::min(count - done, width == 2 ? room >> 1 : room);
        if (fit == 0) {
            // Half a character before a boundary: some writers leave a stray byte there, and
            // the characters go on after the boundary. At the end of the record it is damage.
            if (end == cursor.size())
                break;
            cursor.seek(end);
            continue;
        }
        appendPiece(out, cursor.bytes(fit * width), width, lead);
        done += fit;
    }
    if (done < count || !cursor.skip(runs * 4) || !cursor.skip(phoneticBytes)) {
        out.resize(mark);
        return damaged("at byte " + std::to_string(start) + " of the record runs past its end");
    }
    if (lead != 0) {
        appendUtf8(out, kReplacement);
    }
    return std::nullopt;
}

ReadStep<std::string> readBiffString(ByteCursor &cursor, std::span<const std::size_t> breaks,
                                     int countBytes)
{
    std::string text;
    if (auto error = appendBiffString(cursor, breaks, countBytes, text))
        return std::move(*error);
    return text;
}

} // namespace tarvel::sections
