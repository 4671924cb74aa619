#include "sections/biff_string.h"

#include "sections/utf8.h"

#include <algorithm>

namespace tarvel::sections {

namespace {

constexpr std::uint8_t kHighByte = 0x01;
constexpr std::uint8_t kExtended = 0x04;
constexpr std::uint8_t kRich = 0x08;

// The first CONTINUE boundary after position, or the end of the span.
std::size_t nextBreak(std::span<const std::size_t> breaks, std::size_t position, std::size_t end)
{
    const auto it = std::upper_bound(breaks.begin(), breaks.end(), position);
    return it == breaks.end() ? end : std::min(*it, end);
}

} // namespace

Outcome<std::string> readBiffString(ByteCursor &cursor, std::span<const std::size_t> breaks,
                                    int countBytes)
{
    const std::size_t start = cursor.position();
    const std::size_t count = countBytes == 1 ? cursor.u8() : cursor.u16();
    std::uint8_t flags = cursor.u8();
    const std::size_t runs = (flags & kRich) ? cursor.u16() : 0;
    const std::size_t phoneticBytes = (flags & kExtended) ? cursor.u32() : 0;
    if (cursor.failed())
        return damaged("at byte " + std::to_string(start) + " of the record has a cut header");

    std::u16string units;
    units.reserve(std::min(count, cursor.remaining()));
    while (units.size() < count) {
        // Characters cut by a CONTINUE: its body starts with the flags for the rest. A body
        // may hold nothing but those flags, so there can be several in a row.
        while (!cursor.failed()
               && std::binary_search(breaks.begin(), breaks.end(), cursor.position()))
            flags = cursor.u8();
        if (cursor.failed())
            break;
        const std::size_t end = nextBreak(breaks, cursor.position(), cursor.size());
        const std::size_t width = (flags & kHighByte) ? 2 : 1;
        const std::size_t fit = std::min(count - units.size(), (end - cursor.position()) / width);
        if (fit == 0) {
            // Half a character before a boundary: some writers leave a stray byte there, and
            // the characters go on after the boundary. At the end of the record it is damage.
            if (end == cursor.size())
                break;
            cursor.seek(end);
            continue;
        }
        const auto bytes = cursor.bytes(fit * width);
        for (std::size_t i = 0; i < fit; ++i)
            units.push_back(width == 2 ? static_cast<char16_t>(loadU16(bytes, i * 2))
                                       : static_cast<char16_t>(bytes[i]));
    }
    if (units.size() < count || !cursor.skip(runs * 4) || !cursor.skip(phoneticBytes))
        return damaged("at byte " + std::to_string(start) + " of the record runs past its end");
    return utf8FromUtf16(units);
}

} // namespace tarvel::sections
