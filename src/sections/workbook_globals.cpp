#include "sections/workbook_globals.h"

#include "sections/biff_string.h"
#include "sections/byte_cursor.h"
#include "sections/number_format_table.h"
#include "sections/record_ids.h"
#include "sections/record_stream.h"

#include <algorithm>
#include <map>

namespace tarvel::sections {

namespace {

constexpr std::uint8_t kWorksheetType = 0x00;

struct GlobalsReader
{
    WorkbookGlobals globals;
    std::map<std::uint16_t, std::string> formats;
    std::vector<std::uint16_t> xfFormatIds;
    std::size_t sheets = 0;

    std::optional<ReadError> read(const Record &record);
    std::optional<ReadError> readBoundSheet(const Record &record);
    std::optional<ReadError> readSst(const Record &record);
    std::optional<ReadError> readFormat(const Record &record);
    std::optional<ReadError> readXf(const Record &record);
};

std::optional<ReadError> GlobalsReader::read(const Record &record)
{
    switch (record.id) {
    case record::FilePass:
        return unsupported(
            "The workbook is encrypted (protected by a password) and cannot be read");
    case record::BoundSheet:
        return readBoundSheet(record);
    case record::Sst:
        return readSst(record);
    case record::Format:
        return readFormat(record);
    case record::Xf:
        return readXf(record);
    default:
        return std::nullopt;
    }
}

// BOUNDSHEET: one sheet's stream offset, visibility, type and name, in tab order. The first
// one of type worksheet is the sheet we read, whichever sheet was active when saved.
std::optional<ReadError> GlobalsReader::readBoundSheet(const Record &record)
{
    ByteCursor cursor(record.body);
    const std::uint32_t offset = cursor.u32();
    cursor.u8(); // visibility
    const std::uint8_t type = cursor.u8();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (type == kWorksheetType && !globals.firstWorksheet) {
        globals.firstWorksheet = offset;
        globals.firstWorksheetPosition = sheets;
    }
    ++sheets;
    return std::nullopt;
}

// SST: the shared strings, a total and a unique count, then the strings, which may be cut
// anywhere by CONTINUE records. The unique count is a claim, not a size to allocate.
std::optional<ReadError> GlobalsReader::readSst(const Record &record)
{
    ByteCursor cursor(record.body);
    cursor.u32(); // references to the table in the whole workbook
    const std::uint32_t unique = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    // Each string takes at least three bytes, which bounds the count the body can hold. Writers
    // have been seen to write a wrong count, zero included, so the strings are read to the end
    // of the body; what follows the promised count may be slack, and a cut there is no error.
    globals.sharedStrings.reserve(std::min<std::size_t>(unique, cursor.remaining() / 3));
    // Mostly single-byte characters, so the body's size is a good first guess of the text's.
    // Only for the first table: a guess per record would copy the text again for each one.
    if (globals.sharedText.empty())
        globals.sharedText.reserve(cursor.remaining());
    while (!cursor.atEnd()) {
        const std::size_t offset = globals.sharedText.size();
        if (auto error = appendBiffString(cursor, record.breaks, 2, globals.sharedText)) {
            if (globals.sharedStrings.size() >= unique)
                break;
            return damagedRecord(record,
                                 "string " + std::to_string(globals.sharedStrings.size()) + " "
                                     + error->message);
        }
        if (globals.sharedText.size() > kTextPoolLimit)
            return damagedRecord(record, "its strings are too long to be held");
        globals.sharedStrings.push_back(
            {static_cast<std::uint32_t>(offset),
             static_cast<std::uint32_t>(globals.sharedText.size() - offset)});
    }
    return std::nullopt;
}

// FORMAT: a number format code and the id by which XF records refer to it.
std::optional<ReadError> GlobalsReader::readFormat(const Record &record)
{
    ByteCursor cursor(record.body);
    const std::uint16_t id = cursor.u16();
    auto code = readBiffString(cursor, record.breaks, 2);
    if (cursor.failed() || !code.ok())
        return damagedRecord(record, "its format code is cut");
    formats[id] = std::move(code.value());
    return std::nullopt;
}

// XF: a cell or style format; only its number format id matters here.
std::optional<ReadError> GlobalsReader::readXf(const Record &record)
{
    ByteCursor cursor(record.body);
    cursor.u16(); // font
    const std::uint16_t formatId = cursor.u16();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    xfFormatIds.push_back(formatId);
    return std::nullopt;
}

const char *biffName(std::uint16_t bofId, std::uint16_t version)
{
    switch (bofId) {
    case record::Bof2:
        return "Excel 2.x (BIFF2)";
    case record::Bof3:
        return "Excel 3.0 (BIFF3)";
    case record::Bof4:
        return "Excel 4.0 (BIFF4)";
    default:
        break;
    }
    switch (version) {
    case 0x0500:
        return "Excel 5.0/95 (BIFF5)";
    case 0x0400:
        return "Excel 4.0 (BIFF4)";
    case 0x0300:
        return "Excel 3.0 (BIFF3)";
    case 0x0200:
        return "Excel 2.x (BIFF2)";
    default:
        return nullptr;
    }
}

} // namespace

std::optional<ReadError> checkBof(std::span<const std::uint8_t> stream, std::size_t offset,
                                  std::uint16_t substreamType)
{
    const std::string where = " at offset " + std::to_string(offset) + " of the workbook stream";
    ByteCursor cursor(stream, offset);
    const std::uint16_t id = cursor.u16();
    const std::uint16_t length = cursor.u16();
    const std::uint16_t version = cursor.u16();
    const std::uint16_t type = cursor.u16();
    if (cursor.failed() || length < 4)
        return damaged("No BOF record" + where);
    if (id == record::Bof && version == record::Biff8Version) {
        if (type != substreamType)
            return damaged("The BOF record" + where + " opens a substream of type " + hex16(type)
                           + " instead of " + hex16(substreamType));
        return std::nullopt;
    }
    if (id == record::Bof || id == record::Bof2 || id == record::Bof3 || id == record::Bof4) {
        const char *name = biffName(id, version);
        return unsupported("The workbook is saved in the "
                           + std::string(name ? name : "unknown BIFF version " + hex16(version))
                           + " format; only Excel 97-2003 workbooks (BIFF8, version 0x0600) "
                             "can be read");
    }
    return damaged("No BOF record" + where + " (found record " + hex16(id) + ")");
}

std::optional<std::size_t> countedSheetOffset(std::span<const std::uint8_t> stream,
                                              const WorkbookGlobals &globals)
{
    if (globals.end == 0)
        return std::nullopt;
    RecordStream records(stream, globals.end);
    std::size_t sheet = 0;
    int depth = 0;
    for (;;) {
        const std::size_t offset = records.position();
        auto next = records.next();
        if (!next.ok() || !next.value())
            return std::nullopt;
        if (next.value()->id == record::Bof) {
            if (depth == 0 && sheet == globals.firstWorksheetPosition)
                return offset;
            ++depth;
        } else if (next.value()->id == record::Eof && depth > 0 && --depth == 0) {
            ++sheet;
        }
    }
}

ReadStep<WorkbookGlobals> readWorkbookGlobals(std::span<const std::uint8_t> stream)
{
    if (auto error = checkBof(stream, 0, record::GlobalsSubstream))
        return *error;
    RecordStream records(stream);
    GlobalsReader reader;
    records.next(); // the BOF just checked
    for (;;) {
        auto next = records.next();
        if (!next.ok())
            return next.error();
        if (!next.value())
            break;
        if (next.value()->id == record::Eof) {
            reader.globals.end = records.position();
            break;
        }
        if (auto error = reader.read(*next.value()))
            return *error;
    }

    // Many XFs share a few number formats: each distinct code is kept once.
    WorkbookGlobals &globals = reader.globals;
    std::map<std::string, std::uint32_t, std::less<>> indexes {{globals.formats.front(), 0}};
    globals.xfFormats.reserve(reader.xfFormatIds.size());
    for (const std::uint16_t id : reader.xfFormatIds) {
        const auto own = reader.formats.find(id);
        std::string code = own != reader.formats.end() ? own->second : builtInFormat(id);
        if (code.empty())
            code = "General";
        const auto [it, added]
            = indexes.try_emplace(code, static_cast<std::uint32_t>(globals.formats.size()));
        if (added)
            globals.formats.push_back(std::move(code));
        globals.xfFormats.push_back(it->second);
    }
    return std::move(globals);
}

} // namespace tarvel::sections
