#pragma once

// The record layer: walks the BIFF8 records of the Workbook stream. Each record is a 16-bit id,
// a 16-bit length and its body. A record too long for one body goes on in CONTINUE records
// that follow it; the stream joins those bodies onto the record and remembers where each one
// began, because strings cut at such a point restart with a fresh flags byte.

#include "sections/read_result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel::sections {

struct Record
{
    std::uint16_t id = 0;
    std::size_t offset = 0; // where the record's header lies in the stream
    std::span<const std::uint8_t> body; // the body, CONTINUE bodies joined on
    std::vector<std::size_t> breaks; // offsets in body where a CONTINUE body begins
};

class RecordStream
{
public:
    explicit RecordStream(std::span<const std::uint8_t> stream, std::size_t position = 0)
        : m_stream(stream)
        , m_position(position)
    { }

    // The next record, or null at the end of the stream. A record whose length runs past the
    // end of the stream is an error. The record is the stream's own and stays valid until the
    // next call: one record serves the whole walk, so reading one costs no allocation.
    ReadStep<const Record *> next();

    std::size_t position() const { return m_position; }

private:
    // Joins the CONTINUE records after the current one onto its body.
    std::optional<ReadError> joinContinues();

    std::span<const std::uint8_t> m_stream;
    std::size_t m_position;
    Record m_record;
    std::vector<std::uint8_t> m_joined;
};

// "The SST record (0x00FC) at offset 1234 of the workbook stream is damaged: <what>".
ReadError damagedRecord(const Record &record, const std::string &what);

} // namespace tarvel::sections
