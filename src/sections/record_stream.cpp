/*
 * Reads BIFF8 records one after another from the Workbook stream. next() takes a four-byte header
 * and the body it announces; when a CONTINUE record follows, joinContinues() copies that body and
 * each following CONTINUE body into one buffer and notes each seam. One Record and one join buffer
 * serve every call and are overwritten each time, so a returned record lives only until the next
 * call. damagedRecord() names a record by name and id in its message, or by the bare id when
 * recordName() does not know it.
 */
#include "sections/record_stream.h"

#include "sections/byte_cursor.h"
#include "sections/record_ids.h"

#include <utility>

namespace tarvel::sections {

namespace {

// A 16-bit id and a 16-bit body length.
constexpr std::size_t kRecordHeaderSize = 4;

const char *recordName(std::uint16_t id)
{
    switch (id) {
    case record::Bof:
        return "BOF";
    case record::BoundSheet:
        return "BOUNDSHEET";
    case record::Sst:
        return "SST";
    case record::Format:
        return "FORMAT";
    case record::Xf:
        return "XF";
    case record::Number:
        return "NUMBER";
    case record::Rk:
        return "RK";
    case record::MulRk:
        return "MULRK";
    case record::Label:
        return "LABEL";
    case record::RString:
        return "RSTRING";
    case record::LabelSst:
        return "LABELSST";
    case record::BoolErr:
        return "BOOLERR";
    case record::Blank:
        return "BLANK";
    case record::MulBlank:
        return "MULBLANK";
    case record::Formula:
        return "FORMULA";
    case record::String:
        return "STRING";
    case record::Row:
        return "ROW";
    case record::ColInfo:
        return "COLINFO";
    case record::DefColWidth:
        return "DEFCOLWIDTH";
    case record::StandardWidth:
        return "STANDARDWIDTH";
    case record::DefaultRowHeight:
        return "DEFAULTROWHEIGHT";
    case record::Window2:
        return "WINDOW2";
    case record::Scl:
        return "SCL";
    default:
        return nullptr;
    }
}

} // namespace

ReadError damagedRecord(const Record &record, const std::string &what)
{
    const char *name = recordName(record.id);
    // For id 0x00FC at offset 1234 this gives "SST record (0x00FC) at offset 1234 of the workbook
    // stream is damaged: " and then what.
    const std::string which = name ? std::string(name) + " record (" + hex16(record.id) + ")"
                                   : "Record " + hex16(record.id);
    return damaged(which + " at offset " + std::to_string(record.offset)
                   + " of the workbook stream is damaged: " + what);
}

ReadStep<const Record *> RecordStream::next()
{
    // Fewer bytes than a header at the end are slack that some writers leave after the last
    // record; nothing that a reader needs lies there.
    ByteCursor cursor(m_stream, m_position);
    const auto header = cursor.bytes(kRecordHeaderSize);
    // A short header is the end of the stream: the step succeeds with a null record rather than an
    // error.
    if (cursor.failed())
        return static_cast<const Record *>(nullptr);

    Record &record = m_record;
    record.id = loadU16(header, 0);
    record.offset = m_position;
    record.body = cursor.bytes(loadU16(header, 2));
    if (cursor.failed())
        return damaged("Record " + hex16(record.id) + " at offset " + std::to_string(record.offset)
                       + " runs past the end of the workbook stream");
    // The position moves only once the whole body is read, so a body that runs short leaves
    // m_position at its header.
    m_position = cursor.position();
    // The Record is reused, so the previous record's breaks must go before this one gains any.
    record.breaks.clear();
    // Only the next header's id is peeked here; the subtraction cannot wrap, as the cursor never
    // moves past the end.
    if (m_stream.size() - m_position >= kRecordHeaderSize
        && loadU16(m_stream, m_position) == record::Continue) {
        if (auto error = joinContinues())
            return std::move(*error);
    }
    return static_cast<const Record *>(&record);
}

std::optional<ReadError> RecordStream::joinContinues()
{
    Record &record = m_record;
    // The body so far is a span into the stream, and the join needs one contiguous buffer, so it
    // is copied first. A body of 8224 bytes and a CONTINUE of 100 give breaks {8224} and a body of
    // 8324 bytes.
    m_joined.assign(record.body.begin(), record.body.end());
    while (m_stream.size() - m_position >= kRecordHeaderSize) {
        ByteCursor peek(m_stream, m_position);
        if (peek.u16() != record::Continue)
            break;
        const std::size_t more = peek.u16();
        const auto part = peek.bytes(more);
        if (peek.failed())
            return damaged("CONTINUE record at offset " + std::to_string(m_position)
                           + " runs past the end of the workbook stream");
        // Each break is the joined size before the part goes on; a zero-length CONTINUE still adds
        // one.
        record.breaks.push_back(m_joined.size());
        m_joined.insert(m_joined.end(), part.begin(), part.end());
        m_position = peek.position();
    }
    // The body now points into m_joined, which the next join overwrites.
    record.body = m_joined;
    return std::nullopt;
}

} // namespace tarvel::sections
