#include "sections/worksheet_records.h"

#include "sections/biff_string.h"
#include "sections/byte_cursor.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tarvel::sections::worksheet {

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

WorksheetRecords::WorksheetRecords(WorkbookGlobals globals, std::size_t bytesLeft)
    : m_globals(std::move(globals))
    , m_bytesLeft(bytesLeft)
    , m_texts(std::move(m_globals.sharedText))
{ }

inline void WorksheetRecords::markUsed(int row, int column)
{
    if (column >= kColumnLimit)
        return;
    m_lastRow = std::max(m_lastRow, row);
    m_lastColumn = std::max(m_lastColumn, column);
}

// Inline, like markUsed(): every cell of the sheet passes here.
inline bool WorksheetRecords::place(int row, int column, std::uint16_t xf, CellKind kind,
                                    std::uint64_t value)
{
    markUsed(row, column);
    if (column >= kColumnLimit)
        return false;
    // Rows and columns below 65536 and 256: one key that orders positions as the sheet does.
    const int key = row * kColumnLimit + column;
    if (key <= m_lastKey)
        m_strictlyOrdered = false;
    m_lastKey = key;
    StoredCell &cell = m_cells.emplace_back();
    cell.row = static_cast<std::uint16_t>(row);
    cell.column = static_cast<std::uint8_t>(column);
    cell.kind = kind;
    cell.format = m_globals.formatOf(xf);
    cell.value = value;
    return true;
}

inline bool WorksheetRecords::placeNumber(int row, int column, std::uint16_t xf, double value)
{
    return place(row, column, xf, CellKind::Number, std::bit_cast<std::uint64_t>(value));
}

// NUMBER: a cell holding a double.
std::optional<ReadError> WorksheetRecords::readNumber(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const double value = cursor.f64();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    placeNumber(row, column, xf, value);
    return std::nullopt;
}

// RK: a number packed into 32 bits.
std::optional<ReadError> WorksheetRecords::readRk(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::uint32_t rk = cursor.u32();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    placeNumber(row, column, xf, decodeRk(rk));
    return std::nullopt;
}

// MULRK: RK numbers in neighbouring cells of one row, each with its own XF; the last column
// closes the record and must agree with the number of cells.
std::optional<ReadError> WorksheetRecords::readMulRk(const Record &record)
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
        placeNumber(row, first + i, xf, decodeRk(rk));
    }
    return std::nullopt;
}

// LABEL (and RSTRING, the same with formatting runs after it): a cell holding its own text.
std::optional<ReadError> WorksheetRecords::readLabel(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::size_t offset = m_texts.size();
    if (cursor.failed() || appendBiffString(cursor, record.breaks, 2, m_texts))
        return damagedRecord(record, "its text is cut");
    if (m_texts.size() > kTextPoolLimit)
        return damagedRecord(record, "the sheet's texts are too long to be held");
    if (!place(row, column, xf, CellKind::Text,
               StoredCell::textValue({static_cast<std::uint32_t>(offset),
                                      static_cast<std::uint32_t>(m_texts.size() - offset)})))
        m_texts.resize(offset); // a cell past the last column keeps nothing
    return std::nullopt;
}

// LABELSST: a cell holding a shared string, by a 32-bit index into the SST.
std::optional<ReadError> WorksheetRecords::readLabelSst(const Record &record)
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
    // The text stays where the table put it, in the text that the sheet takes over.
    place(row, column, xf, CellKind::Text, StoredCell::textValue(m_globals.sharedStrings[index]));
    return std::nullopt;
}

// BOOLERR: a cell holding a boolean or an error code.
std::optional<ReadError> WorksheetRecords::readBoolErr(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (isError)
        place(row, column, xf, CellKind::Error, value);
    else
        place(row, column, xf, CellKind::Boolean, value != 0 ? 1 : 0);
    return std::nullopt;
}

// BLANK: a cell with formatting but no value. It counts towards the used range only.
std::optional<ReadError> WorksheetRecords::readBlank(const Record &record)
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
std::optional<ReadError> WorksheetRecords::readMulBlank(const Record &record)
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
std::optional<ReadError> WorksheetRecords::readFormula(const Record &record)
{
    ByteCursor cursor(record.body);
    const int row = cursor.u16(), column = cursor.u16();
    const std::uint16_t xf = cursor.u16();
    const auto result = cursor.bytes(8);
    if (cursor.failed())
        return damagedRecord(record, "it is too short");
    if (loadU16(result, 6) != 0xFFFF) {
        ByteCursor value(result);
        placeNumber(row, column, xf, value.f64());
        return std::nullopt;
    }
    switch (result[0]) {
    case 0x00:
        // An empty text until the STRING comes.
        if (place(row, column, xf, CellKind::Text, StoredCell::textValue({})))
            m_pendingString = m_cells.size() - 1;
        break;
    case 0x01:
        place(row, column, xf, CellKind::Boolean, result[2] != 0 ? 1 : 0);
        break;
    case 0x02:
        place(row, column, xf, CellKind::Error, result[2]);
        break;
    case 0x03:
        place(row, column, xf, CellKind::Text, StoredCell::textValue({}));
        break;
    default:
        return damagedRecord(record, "its stored result has the unknown type " + hex16(result[0]));
    }
    return std::nullopt;
}

// STRING: the text result of the FORMULA before it.
std::optional<ReadError> WorksheetRecords::readString(const Record &record)
{
    if (!m_pendingString)
        return std::nullopt;
    ByteCursor cursor(record.body);
    const std::size_t offset = m_texts.size();
    if (appendBiffString(cursor, record.breaks, 2, m_texts))
        return damagedRecord(record, "its text is cut");
    if (m_texts.size() > kTextPoolLimit)
        return damagedRecord(record, "the sheet's texts are too long to be held");
    m_cells[*m_pendingString].value = StoredCell::textValue(
        {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(m_texts.size() - offset)});
    m_pendingString.reset();
    return std::nullopt;
}

} // namespace tarvel::sections::worksheet
