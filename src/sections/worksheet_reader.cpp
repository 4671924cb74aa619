/*
 * Walks one worksheet substream, from its BOF to its matching EOF, and hands each record at the
 * sheet's own level to WorksheetRecords. read() dispatches each record by id to one parse
 * function, and finish() builds the Sheet from what those functions gathered. A STRING record is
 * tied to the pending FORMULA, so record order within the substream matters.
 */
#include "sections/worksheet_reader.h"

#include "sections/record_ids.h"
#include "sections/record_stream.h"
#include "sections/worksheet_records.h"

#include <algorithm>
#include <utility>

namespace tarvel::sections {

namespace worksheet {

std::optional<ReadError> WorksheetRecords::read(const Record &record)
{
    // A STRING belongs to the FORMULA before it; only these records may stand in between.
    if (record.id != record::String && record.id != record::ShrFmla && record.id != record::Array
        && record.id != record::Table)
        m_pendingString.reset();

    switch (record.id) {
    case record::Number:
        return readNumber(record);
    case record::Rk:
        return readRk(record);
    case record::MulRk:
        return readMulRk(record);
    case record::Label:
    case record::RString:
        return readLabel(record);
    case record::LabelSst:
        return readLabelSst(record);
    case record::BoolErr:
        return readBoolErr(record);
    case record::Blank:
        return readBlank(record);
    case record::MulBlank:
        return readMulBlank(record);
    case record::Formula:
        return readFormula(record);
    case record::String:
        return readString(record);
    case record::Row:
        return readRow(record);
    case record::ColInfo:
        return readColInfo(record);
    case record::DefColWidth:
    case record::StandardWidth:
    case record::DefaultRowHeight:
        return readSizeDefaults(record);
    case record::Window2:
    case record::Scl:
        return readZoom(record);
    case record::Dimensions:
        return readDimensions(record);
    // Records with no case here return no error and are skipped, so an unknown record never stops
    // the read.
    default:
        return std::nullopt;
    }
}

} // namespace worksheet

ReadStep<Sheet> readWorksheet(std::span<const std::uint8_t> stream, std::size_t offset,
                              WorkbookGlobals globals)
{
    if (auto error = checkBof(stream, offset, record::WorksheetSubstream))
        return *error;
    RecordStream records(stream, offset);
    // The bytes from the sheet's offset to the stream's end bound what a hint may reserve.
    // std::min keeps the subtraction from wrapping below zero.
    worksheet::WorksheetRecords reader(std::move(globals),
                                       stream.size() - std::min(offset, stream.size()));
    // depth counts BOFs not yet closed. The sheet's own BOF makes it 1 and a nested substream
    // raises it, so with BOF(1) … BOF(2) chart EOF(1) … EOF(0), only records at depth 1 are parsed
    // and the loop stops at 0.
    int depth = 0;
    for (;;) {
        auto next = records.next();
        if (!next.ok())
            return next.error();
        if (next.value() == nullptr)
            break; // a stream cut before the sheet's EOF: keep what was read
        const Record &current = *next.value();
        if (current.id == record::Bof) {
            ++depth;
            continue;
        }
        if (current.id == record::Eof) {
            if (--depth == 0)
                break;
            continue;
        }
        if (depth == 1) {
            if (auto error = reader.read(current))
                return *error;
        }
    }
    return reader.finish();
}

} // namespace tarvel::sections
