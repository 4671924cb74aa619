#pragma once

// The one place where the reader touches raw bytes. Every read is checked against the end of
// the span; a read that does not fit returns zero, moves nothing and leaves the cursor failed,
// so a parse function can read a whole fixed part and check failed() once at the end.
// Multi-byte values are little-endian, as everywhere in the file format.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvel::sections {

class ByteCursor
{
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : m_bytes(bytes)
        , m_position(position <= bytes.size() ? position : bytes.size())
        , m_failed(position > bytes.size())
    { }

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    double f64();

    // The next count bytes, or an empty span (and a failed cursor) when fewer remain.
    std::span<const std::uint8_t> bytes(std::size_t count);
    bool skip(std::size_t count);
    bool seek(std::size_t position);

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    std::size_t size() const { return m_bytes.size(); }
    bool atEnd() const { return m_position == m_bytes.size(); }
    bool failed() const { return m_failed; }

private:
    bool take(std::size_t count);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position;
    bool m_failed;
};

// Little-endian values read straight from a span whose length the caller has already checked.
std::uint16_t loadU16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t loadU32(std::span<const std::uint8_t> bytes, std::size_t at);

// Everything here is small and on the hot path of every record, so it is inline.

inline bool ByteCursor::take(std::size_t count)
{
    if (m_failed || count > remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

inline std::uint8_t ByteCursor::u8()
{
    if (!take(1))
        return 0;
    return m_bytes[m_position++];
}

inline std::uint16_t ByteCursor::u16()
{
    if (!take(2))
        return 0;
    const std::uint16_t value = loadU16(m_bytes, m_position);
    m_position += 2;
    return value;
}

inline std::uint32_t ByteCursor::u32()
{
    if (!take(4))
        return 0;
    const std::uint32_t value = loadU32(m_bytes, m_position);
    m_position += 4;
    return value;
}

inline std::uint64_t ByteCursor::u64()
{
    if (!take(8))
        return 0;
    const std::uint64_t low = loadU32(m_bytes, m_position);
    const std::uint64_t high = loadU32(m_bytes, m_position + 4);
    m_position += 8;
    return low | (high << 32);
}

inline double ByteCursor::f64()
{
    return std::bit_cast<double>(u64());
}

inline std::span<const std::uint8_t> ByteCursor::bytes(std::size_t count)
{
    if (!take(count))
        return {};
    const auto part = m_bytes.subspan(m_position, count);
    m_position += count;
    return part;
}

inline bool ByteCursor::skip(std::size_t count)
{
    if (!take(count))
        return false;
    m_position += count;
    return true;
}

inline bool ByteCursor::seek(std::size_t position)
{
    if (m_failed || position > m_bytes.size()) {
        m_failed = true;
        return false;
    }
    m_position = position;
    return true;
}

inline std::uint16_t loadU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t loadU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8)
        | (static_cast<std::uint32_t>(bytes[at + 2]) << 16)
        | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

} // namespace tarvel::sections
