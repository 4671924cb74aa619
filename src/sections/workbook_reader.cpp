/*
 * Turns a compound file's bytes into one Sheet. The Workbook stream is taken out, its globals are
 * read, the first worksheet's BOF is located, and that worksheet is read with the globals handed
 * over. Each step returns a value or a ReadError, and the first error ends the read as a
 * ReadResult that holds only that error.
 */
#include "sections/workbook_reader.h"

#include "sections/compound_file.h"
#include "sections/record_ids.h"
#include "sections/workbook_globals.h"
#include "sections/workbook_stream.h"
#include "sections/worksheet_reader.h"

#include <utility>

namespace tarvel::sections {

namespace {

ReadResult failure(ReadError error)
{
    ReadResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

ReadStep<std::vector<std::uint8_t>> workbookStream(std::span<const std::uint8_t> bytes)
{
    auto file = CompoundFile::open(bytes);
    if (!file.ok())
        return file.error();
    return file.value().rootStream(u"Workbook");
}

ReadStep<std::vector<std::uint8_t>> takeWorkbookStream(std::vector<std::uint8_t> bytes)
{
    return CompoundFile::takeRootStream(std::move(bytes), u"Workbook");
}

ReadResult readWorkbookStream(std::span<const std::uint8_t> records)
{
    auto globals = readWorkbookGlobals(records);
    if (!globals.ok())
        return failure(std::move(globals.error()));
    if (!globals.value().firstWorksheet)
        return failure(unsupported("The workbook holds no worksheet"));
    std::size_t offset = *globals.value().firstWorksheet;
    // A BOUNDSHEET offset with no worksheet BOF behind it is replaced by counting substreams after
    // the globals. If the count fails too, the old offset stays and readWorksheet reports its BOF
    // error.
    if (checkBof(records, offset, record::WorksheetSubstream)) {
        if (const auto counted = countedSheetOffset(records, globals.value()))
            offset = *counted;
    }
    auto sheet = readWorksheet(records, offset, std::move(globals.value()));
    if (!sheet.ok())
        return failure(std::move(sheet.error()));

    ReadResult result;
    result.sheet = std::move(sheet.value());
    return result;
}

ReadResult readWorkbook(std::span<const std::uint8_t> bytes)
{
    auto stream = workbookStream(bytes);
    if (!stream.ok())
        return failure(std::move(stream.error()));
    return readWorkbookStream(stream.value());
}

} // namespace tarvel::sections
