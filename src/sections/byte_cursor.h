#pragma once

// The one place where the reader touches raw bytes. Every read is checked against the end of
// the span; a read that does not fit returns zero, moves nothing and leaves the cursor failed,
// so a parse function can read a whole fixed part and check failed() once at the end.
// Multi-byte values are little-endian, as everywhere in the file format.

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

} // namespace tarvel::sections
