#include "sections/worksheet_reader.h"

#include "sections/biff_string.h"
#include "sections/byte_cursor.h"
#include "sections/record_ids.h"
#include "sections/record_stream.h"
#include "sections/sheet_sizes.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

namespace tarvel::sections {

namespace {

constexpr int kDefaultRowTwips = 255; // 12.75 pt, when the sheet gives no default height
constexpr int kDefaultColumnChars = 8; // when the sheet gives no default width
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// A sheet of this format has 256 columns. A cell record naming a column past them comes from a
// damaged or foreign file; it is left out, which also keeps the work per COLINFO record small.
constexpr int kColumnLimit = 256;

// ROW flags
constexpr std::uint32_t kRowHidden = 0x20;
constexpr std::uint32_t kRowCustomHeight = 0x40;
constexpr std::uint32_t kRowFormatted = 0x80;
constexpr std::uint16_t kRowDefaultHeight = 0x8000;
// DEFAULTROWHEIGHT flags
constexpr std::uint16_t kDefaultRowsHidden = 0x02;
// COLINFO flags
constexpr std::uint16_t kColumnHidden = 0x01;

struct RowInfo
{
    int twips = 0;
    bool defaultHeight = true;
    bool hidden = false;
};

struct ColumnInfo
{
    int first = 0;
    int last = 0;
    int width256 = 0;
    bool hidden = false;
};

// Decodes an RK value: a 30-bit signed integer or the high 30 bits of a double, either of
// them possibly divided by 100.
double decodeRk(std::uint32_t rk)
{
    double value;
    if (rk & 0x02)
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    else
        value = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32);
    return (rk & 0x01) ? value / 100.0 : value;
}

class WorksheetReader
{
public:
    WorksheetReader(const WorkbookGlobals &globals, std::size_t bytesLeft)
        : m_globals(globals)
        , m_bytesLeft(bytesLeft)
    { }

    std::optional<ReadError> read(const Record &record);
    Sheet finish();

private:
    std::optional<ReadError> readNumber(const Record &record);
    std::optional<ReadError> readRk(const Record &record);
    std::optional<ReadError> readMulRk(const Record &record);
    std::optional<ReadError> readLabel(const Record &record);
    std::optional<ReadError> readLabelSst(const Record &record);
    std::optional<ReadError> readBoolErr(const Record &record);
    std::optional<ReadError> readBlank(const Record &record);
    std::optional<ReadError> readMulBlank(const Record &record);
    std::optional<ReadError> readFormula(const Record &record);
    std::optional<ReadError> readString(const Record &record);
    std::optional<ReadError> readRow(const Record &record);
    std::optional<ReadError> readColInfo(const Record &record);
    std::optional<ReadError> readSizeDefaults(const Record &record);
    std::optional<ReadError> readZoom(const Record &record);
    std::optional<ReadError> readDimensions(const Record &record);

    Cell &place(int row, int column, std::uint16_t xf, Cell::Kind kind);
    void markUsed(int row, int column);

    const WorkbookGlobals &m_globals;
    std::size_t m_bytesLeft; // of the stream from the sheet on: bounds what a hint may reserve
    std::vector<PlacedCell> m_cells;
    Cell m_outside; // where values of cells past the last column go
    int m_lastRow = -1;
    int m_lastColumn = -1;
    std::optional<std::size_t> m_pendingString; // a FORMULA cell waiting for its STRING
    std::map<int, RowInfo> m_rows;
    std::vector<ColumnInfo> m_columns;
    int m_defaultRowTwips = kDefaultRowTwips;
    bool m_defaultRowsHidden = false;
    std::optional<int> m_defaultColumnChars;
    std::optional<int> m_standardWidth256;
    std::optional<int> m_sclZoom;
    std::optional<int> m_windowZoom;
};

std::optional<ReadError> WorksheetReader::read(const Record &record)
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
    default:
        return std::nullopt;
    }
}

void WorksheetReader::markUsed(int row, int column)
{
    if (column >= kColumnLimit)
        return;
    m_lastRow = std::max(m_lastRow, row);
    m_lastColumn = std::max(m_lastColumn, column);
}

Cell &WorksheetReader::place(int row, int column, std::uint16_t xf, Cell::Kind kind)
{
    markUsed(row, column);
    if (column >= kColumnLimit) {
        m_outside.kind = kind; // filled and then dropped
        return m_outside;
    }
    PlacedCell &placed = m_cells.emplace_back();
    placed.row = row;
    placed.column = column;
    placed.cell.kind = kind;
    placed.cell.format = m_globals.formatOf(xf);
    return placed.cell;
}

// NUMBER: a cell holding a double.
std::optional<ReadError> WorksheetReader::readNumber(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const double value = cursor.f64();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    place(row, column, xf, Cell::Kind::Number).number = value;
    return std::nullopt;
}

// RK: a number packed into 32 bits.
std::optional<ReadError> WorksheetReader::readRk(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::uint32_t rk = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    place(row, column, xf, Cell::Kind::Number).number = decodeRk(rk);
    return std::nullopt;
}

// MULRK: RK numbers in neighbouring cells of one row, each with its own XF; the last column
// closes the record and must agree with the number of cells.
std::optional<ReadError> WorksheetReader::readMulRk(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), first = cursor.u16();
    if (cursor.failed() || record.body.size() < 6 || (record.body.size() - 6) % 6 != 0)
        return damagedRecord(record, "its length does not fit whole cells");
    const int count = static_cast<int>((record.body.size() - 6) / 6);
    const int last = loadU16(record.body, record.body.size() - 2);
    if (last - first + 1 != count)
        return damagedRecord(
            record, "its column range does not match its " + std::to_string(count) + " cells");
    for (int i = 0; i < count; ++i) {
        const std::uint16_t xf = cursor.u16();
        const std::uint32_t rk = cursor.u32();
        place(row, first + i, xf, Cell::Kind::Number).number = decodeRk(rk);
    }
    return std::nullopt;
}

// LABEL (and RSTRING, the same with formatting runs after it): a cell holding its own text.
std::optional<ReadError> WorksheetReader::readLabel(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    auto text = readBiffString(cursor, record.breaks, 2);
    if (cursor.failed() || !text.ok())
        return damagedRecord(record, "its text is cut");
    place(row, column, xf, Cell::Kind::Text).text = std::move(text.value());
    return std::nullopt;
}

// LABELSST: a cell holding a shared string, by a 32-bit index into the SST.
std::optional<ReadError> WorksheetReader::readLabelSst(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::uint32_t index = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (index >= m_globals.sharedStrings.size())
        return damagedRecord(record,
                             "it refers to shared string " + std::to_string(index)
                                 + " of a table of "
                                 + std::to_string(m_globals.sharedStrings.size()));
    place(row, column, xf, Cell::Kind::Text).text = m_globals.sharedStrings[index];
    return std::nullopt;
}

// BOOLERR: a cell holding a boolean or an error code.
std::optional<ReadError> WorksheetReader::readBoolErr(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (isError) {
        place(row, column, xf, Cell::Kind::Error).error = value;
    } else {
        place(row, column, xf, Cell::Kind::Boolean).boolean = value != 0;
    }
    return std::nullopt;
}

// BLANK: a cell with formatting but no value. It counts towards the used range only.
std::optional<ReadError> WorksheetReader::readBlank(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    cursor.u16();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    markUsed(row, column);
    return std::nullopt;
}

// MULBLANK: blank cells in neighbouring columns of one row, closed by the last column.
std::optional<ReadError> WorksheetReader::readMulBlank(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), first = cursor.u16();
    if (cursor.failed() || record.body.size() < 6 || record.body.size() % 2 != 0)
        return damagedRecord(record, "its length does not fit whole cells");
    const int count = static_cast<int>((record.body.size() - 6) / 2);
    const int last = loadU16(record.body, record.body.size() - 2);
    if (last - first + 1 != count)
        return damagedRecord(
            record, "its column range does not match its " + std::to_string(count) + " cells");
    if (count > 0)
        markUsed(row, last);
    markUsed(row, first);
    return std::nullopt;
}

// FORMULA: a cell with a formula and the result stored when the workbook was saved. A result
// whose top two bytes are 0xFFFF is no double: the first byte says text (in the STRING record
// that follows), boolean, error or empty text.
std::optional<ReadError> WorksheetReader::readFormula(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const auto result = cursor.bytes(8);
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (loadU16(result, 6) != 0xFFFF) {
        ByteCursor value(result);
        place(row, column, xf, Cell::Kind::Number).number = value.f64();
        return std::nullopt;
    }
    switch (result[0]) {
    case 0x00: {
        Cell &cell = place(row, column, xf, Cell::Kind::Text);
        if (&cell != &m_outside)
            m_pendingString = m_cells.size() - 1;
        break;
    }
    case 0x01:
        place(row, column, xf, Cell::Kind::Boolean).boolean = result[2] != 0;
        break;
    case 0x02:
        place(row, column, xf, Cell::Kind::Error).error = result[2];
        break;
    case 0x03:
        place(row, column, xf, Cell::Kind::Text);
        break;
    default:
        return damagedRecord(record, "its stored result has the unknown type " + hex16(result[0]));
    }
    return std::nullopt;
}

// STRING: the text result of the FORMULA before it.
std::optional<ReadError> WorksheetReader::readString(const Record &record)
{
    if (!m_pendingString)
        return std::nullopt;
    ByteCursor cursor(record.body);
    auto text = readBiffString(cursor, record.breaks, 2);
    if (!text.ok())
        return damagedRecord(record, "its text is cut");
    m_cells[*m_pendingString].cell.text = std::move(text.value());
    m_pendingString.reset();
    return std::nullopt;
}

// ROW: a row's height and flags. A row with its own height or format counts as used.
std::optional<ReadError> WorksheetReader::readRow(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16();
    cursor.skip(4); // first and last column with a cell
    const std::uint16_t height = cursor.u16();
    cursor.skip(4);
    const std::uint32_t flags = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    RowInfo &info = m_rows[row];
    info.twips = height & 0x7FFF;
    info.defaultHeight = (height & kRowDefaultHeight) != 0;
    info.hidden = (flags & kRowHidden) != 0;
    if (flags & (kRowHidden | kRowCustomHeight | kRowFormatted))
        m_lastRow = std::max(m_lastRow, row);
    return std::nullopt;
}

// COLINFO: the width and flags of a range of columns.
std::optional<ReadError> WorksheetReader::readColInfo(const Record &record)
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
std::optional<ReadError> WorksheetReader::readSizeDefaults(const Record &record)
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
std::optional<ReadError> WorksheetReader::readZoom(const Record &record)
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
std::optional<ReadError> WorksheetReader::readDimensions(const Record &record)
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

Sheet WorksheetReader::finish()
{
    Sheet sheet;
    sheet.rowCount = m_lastRow + 1;
    sheet.columnCount = m_lastColumn + 1;
    sheet.zoomPercent
        = std::clamp(m_sclZoom.value_or(m_windowZoom.value_or(100)), kMinZoom, kMaxZoom);
    const int zoom = sheet.zoomPercent;

    // Cells come row by row in every writer we know, but the order is not promised; a later
    // record for the same position replaces an earlier one.
    const auto before = [](const PlacedCell &a, const PlacedCell &b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    };
    const auto samePlace = [](const PlacedCell &a, const PlacedCell &b) {
        return a.row == b.row && a.column == b.column;
    };
    const bool strictlyOrdered = std::adjacent_find(m_cells.begin(), m_cells.end(),
                                                    [&](const PlacedCell &a, const PlacedCell &b) {
                                                        return !before(a, b);
                                                    })
        == m_cells.end();
    if (!strictlyOrdered) {
        std::stable_sort(m_cells.begin(), m_cells.end(), before);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            if (kept == 0 || !samePlace(m_cells[kept - 1], m_cells[i]))
                ++kept;
            if (kept - 1 != i)
                m_cells[kept - 1] = std::move(m_cells[i]);
        }
        m_cells.erase(m_cells.begin() + static_cast<std::ptrdiff_t>(kept), m_cells.end());
    }
    sheet.cells = std::move(m_cells);

    const int defaultRow = m_defaultRowsHidden ? 0 : rowHeightPixels(m_defaultRowTwips);
    sheet.defaultRowHeight = scaledByZoom(defaultRow, zoom);
    sheet.rowHeights.assign(static_cast<std::size_t>(sheet.rowCount), sheet.defaultRowHeight);
    for (const auto &[row, info] : m_rows) {
        if (row >= sheet.rowCount)
            break;
        const int pixels = info.hidden ? 0
            : info.defaultHeight       ? defaultRow
                                       : rowHeightPixels(info.twips);
        sheet.rowHeights[static_cast<std::size_t>(row)] = scaledByZoom(pixels, zoom);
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

} // namespace

Outcome<Sheet> readWorksheet(std::span<const std::uint8_t> stream, std::size_t offset,
                             const WorkbookGlobals &globals)
{
    if (auto error = checkBof(stream, offset, record::WorksheetSubstream))
        return *error;
    RecordStream records(stream, offset);
    WorksheetReader reader(globals, stream.size() - std::min(offset, stream.size()));
    int depth = 0;
    for (;;) {
        auto next = records.next();
        if (!next.ok())
            return next.error();
        if (!next.value())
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
