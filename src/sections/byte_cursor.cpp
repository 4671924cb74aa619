/*
 * Reads little-endian values from a byte span through a cursor that checks every read against the
 * end. take() is the single gate for reads and skips: a read that does not fit returns zero,
 * leaves the position where it was and sets the failed flag. Because the flag stays set, a caller
 * can issue several reads and check failed() once.
 */
#include "sections/byte_cursor.h"

#include <bit>

namespace tarvel::sections {

bool ByteCursor::take(std::size_t count)
{
    // Once failed, every later read also fails, even one that would fit.
    if (m_failed || count > remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

std::uint8_t ByteCursor::u8()
{
    if (!take(1))
        return 0;
    return m_bytes[m_position++];
}

std::uint16_t ByteCursor::u16()
{
    if (!take(2))
        return 0;
    const std::uint16_t value = loadU16(m_bytes, m_position);
    m_position += 2;
    return value;
}

std::uint32_t ByteCursor::u32()
{
    if (!take(4))
        return 0;
    const std::uint32_t value = loadU32(m_bytes, m_position);
    m_position += 4;
    return value;
}

std::uint64_t ByteCursor::u64()
{
    if (!take(8))
        return 0;
    // Low half first: the bytes 01 00 00 00 02 00 00 00 give 0x0000000200000001.
    const std::uint64_t low = loadU32(m_bytes, m_position);
    const std::uint64_t high = loadU32(m_bytes, m_position + 4);
    m_position += 8;
    return low | (high << 32);
}

double ByteCursor::f64()
{
    // A failed read yields all-zero bits, so this returns +0.0.
    return std::bit_cast<double>(u64());
}

std::span<const std::uint8_t> ByteCursor::bytes(std::size_t count)
{
    if (!take(count))
        return {};
    const auto part = m_bytes.subspan(m_position, count);
    m_position += count;
    return part;
}

bool ByteCursor::skip(std::size_t count)
{
    if (!take(count))
        return false;
    m_position += count;
    return true;
}

bool ByteCursor::seek(std::size_t position)
{
    // Unlike the reads, seeking exactly to the end is allowed and leaves atEnd() true.
    if (m_failed || position > m_bytes.size()) {
        m_failed = true;
        return false;
    }
    m_position = position;
    return true;
}

std::uint16_t loadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // No bounds check here: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t loadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8)
        | (static_cast<std::uint32_t>(bytes[at + 2]) << 16)
        | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

} // namespace tarvel::sections
