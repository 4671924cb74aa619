#include "sections/worksheet_records.h"

#include "sections/byte_cursor.h"
#include "sections/record_ids.h"
#include "sections/sheet_sizes.h"

#include <algorithm>

namespace tarvel::sections::worksheet {

// ROW: a row's height and flags. A row with its own height or format counts as used.
std::optional<ReadError> WorksheetRecords::readRow(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16();
    cursor.skip(4); // first and last column with a cell
    const std::uint16_t height = cursor.u16();
    cursor.skip(4);
    const std::uint32_t flags = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    RowInfo &info = m_rows.emplace_back();
    info.row = row;
    info.twips = height & 0x7FFF;
    info.defaultHeight = (height & kRowDefaultHeight) != 0;
    info.hidden = (flags & kRowHidden) != 0;
    if (flags & (kRowHidden | kRowCustomHeight | kRowFormatted))
        m_lastRow = std::max(m_lastRow, row);
    return std::nullopt;
}

// COLINFO: the width and flags of a range of columns.
std::optional<ReadError> WorksheetRecords::readColInfo(const Record &record)
{
    ByteCursor cursor(record.body);
    ColumnInfo info;
    info.first = cursor.u16();
    info.last = cursor.u16();
    info.width256 = cursor.u16();
    cursor.u16(); // XF
    info.hidden = (cursor.u16() & kColumnHidden) != 0;
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (info.last < info.first)
        return damagedRecord(record, "its last column lies before its first");
    m_columns.push_back(info);
    return std::nullopt;
}

// DEFCOLWIDTH (whole characters), STANDARDWIDTH (1/256 character, wins over DEFCOLWIDTH) and
// DEFAULTROWHEIGHT (flags, then twips).
std::optional<ReadError> WorksheetRecords::readSizeDefaults(const Record &record)
{
    ByteCursor cursor(record.body);
    if (record.id == record::DefColWidth) {
        m_defaultColumnChars = cursor.u16();
    } else if (record.id == record::StandardWidth) {
        m_standardWidth256 = cursor.u16();
    } else {
        m_defaultRowsHidden = (cursor.u16() & kDefaultRowsHidden) != 0;
        m_defaultRowTwips = cursor.u16();
    }
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    return std::nullopt;
}

// SCL: the zoom as a fraction; WINDOW2: the zoom of the normal view, used when there is no SCL.
std::optional<ReadError> WorksheetRecords::readZoom(const Record &record)
{
    ByteCursor cursor(record.body);
    if (record.id == record::Scl) {
        const int numerator = cursor.u16();
        const int denominator = cursor.u16();
        if (cursor.failed())
            return damagedRecord(record, "it is too short");
        if (denominator != 0 && numerator != 0)
            m_sclZoom = numerator * 100 / denominator;
        return std::nullopt;
    }
    // Window settings written by older writers stop before the zoom fields.
    cursor.skip(12);
    const int normalZoom = cursor.u16();
    if (!cursor.failed() && normalZoom != 0)
        m_windowZoom = normalZoom;
    return std::nullopt;
}

// DIMENSIONS: the used range as the writer saw it. It is only a hint for the cell storage, and
// never more than the rest of the stream could fill: each cell takes at least 6 bytes there.
std::optional<ReadError> WorksheetRecords::readDimensions(const Record &record)
{
    ByteCursor cursor(record.body);
    const std::uint32_t firstRow = cursor.u32(), lastRow = cursor.u32();
    const std::uint16_t firstColumn = cursor.u16(), lastColumn = cursor.u16();
    if (cursor.failed() || lastRow <= firstRow || lastColumn <= firstColumn || !m_cells.empty())
        return std::nullopt;
    const std::uint64_t area = std::uint64_t {lastRow - firstRow} * (lastColumn - firstColumn);
    m_cells.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(area, m_bytesLeft / 6)));
    return std::nullopt;
}

Sheet WorksheetRecords::finish()
{
    Sheet sheet;
    sheet.rowCount = m_lastRow + 1;
    sheet.columnCount = m_lastColumn + 1;
    sheet.zoomPercent
        = std::clamp(m_sclZoom.value_or(m_windowZoom.value_or(100)), kMinZoom, kMaxZoom);
    const int zoom = sheet.zoomPercent;

    // Cells come row by row in every writer we know, but the order is not promised; a later
    // record for the same position replaces an earlier one.
    if (!m_strictlyOrdered) {
        const auto before = [](const StoredCell &a, const StoredCell &b) {
            return a.row < b.row || (a.row == b.row && a.column < b.column);
        };
        std::stable_sort(m_cells.begin(), m_cells.end(), before);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            if (kept == 0 || before(m_cells[kept - 1], m_cells[i]))
                ++kept;
            m_cells[kept - 1] = m_cells[i];
        }
        m_cells.resize(kept);
    }
    sheet.cells = SheetCells(std::move(m_cells), std::move(m_texts), std::move(m_globals.formats));

    const int defaultRow = m_defaultRowsHidden ? 0 : rowHeightPixels(m_defaultRowTwips);
    sheet.defaultRowHeight = scaledByZoom(defaultRow, zoom);
    sheet.rowHeights.assign(static_cast<std::size_t>(sheet.rowCount), sheet.defaultRowHeight);
    for (const RowInfo &info : m_rows) { // in record order: a later ROW for a row wins
        if (info.row >= sheet.rowCount)
            continue;
        const int pixels = info.hidden ? 0
            : info.defaultHeight       ? defaultRow
                                       : rowHeightPixels(info.twips);
        sheet.rowHeights[static_cast<std::size_t>(info.row)] = scaledByZoom(pixels, zoom);
    }

    const int defaultColumn = m_standardWidth256
        ? columnWidthPixels(*m_standardWidth256)
        : defaultColumnWidthPixels(m_defaultColumnChars.value_or(kDefaultColumnChars));
    sheet.defaultColumnWidth = scaledByZoom(defaultColumn, zoom);
    sheet.columnWidths.assign(static_cast<std::size_t>(sheet.columnCount),
                              sheet.defaultColumnWidth);
    for (const ColumnInfo &info : m_columns) {
        const int pixels = info.hidden ? 0 : scaledByZoom(columnWidthPixels(info.width256), zoom);
        for (int column = info.first; column <= info.last && column < sheet.columnCount; ++column)
            sheet.columnWidths[static_cast<std::size_t>(column)] = pixels;
    }
    return sheet;
}

} // namespace tarvel::sections::worksheet
