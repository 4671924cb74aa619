#pragma once

// The parse functions of the records inside a worksheet substream, one per record, and the
// sheet they fill. Cell records (cell_records.cpp) add values; layout records
// (layout_records.cpp) give sizes and zoom; finish() turns what was gathered into a Sheet.
// Only worksheet_reader.cpp, which walks the substream, uses this.

#include "sections/read_result.h"
#include "sections/record_stream.h"
#include "sections/sheet.h"
#include "sections/workbook_globals.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::sections::worksheet {

inline constexpr int kDefaultRowTwips = 255; // 12.75 pt, when the sheet gives no default height
inline constexpr int kDefaultColumnChars = 8; // when the sheet gives no default width
inline constexpr int kMinZoom = 10;
inline constexpr int kMaxZoom = 400;
// A sheet of this format has 256 columns. A cell record naming a column past them comes from a
// damaged or foreign file; it is left out, which also keeps the work per COLINFO record small.
inline constexpr int kColumnLimit = SheetCells::kColumnLimit;

// ROW flags
inline constexpr std::uint32_t kRowHidden = 0x20;
inline constexpr std::uint32_t kRowCustomHeight = 0x40;
inline constexpr std::uint32_t kRowFormatted = 0x80;
inline constexpr std::uint16_t kRowDefaultHeight = 0x8000;
// DEFAULTROWHEIGHT flags
inline constexpr std::uint16_t kDefaultRowsHidden = 0x02;
// COLINFO flags
inline constexpr std::uint16_t kColumnHidden = 0x01;

struct RowInfo
{
    int row = 0;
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
double decodeRk(std::uint32_t rk);

class WorksheetRecords
{
public:
    // Takes over the globals' shared strings and number formats, which the sheet keeps.
    WorksheetRecords(WorkbookGlobals globals, std::size_t bytesLeft);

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

    // Stores a cell, unless its column lies past the last one; returns whether it did.
    bool place(int row, int column, std::uint16_t xf, CellKind kind, std::uint64_t value);
    bool placeNumber(int row, int column, std::uint16_t xf, double value);
    void markUsed(int row, int column);

    WorkbookGlobals m_globals;
    std::size_t m_bytesLeft; // of the stream from the sheet on: bounds what a hint may reserve
    std::vector<StoredCell> m_cells;
    std::string m_texts; // every cell's text: the shared strings first, then the cells' own
    bool m_strictlyOrdered = true; // each cell after the one before, so no sort is needed
    int m_lastKey = -1; // the position of the last cell placed, as row * 256 + column
    int m_lastRow = -1;
    int m_lastColumn = -1;
    std::optional<std::size_t> m_pendingString; // a FORMULA cell waiting for its STRING
    std::vector<RowInfo> m_rows;
    std::vector<ColumnInfo> m_columns;
    int m_defaultRowTwips = kDefaultRowTwips;
    bool m_defaultRowsHidden = false;
    std::optional<int> m_defaultColumnChars;
    std::optional<int> m_standardWidth256;
    std::optional<int> m_sclZoom;
    std::optional<int> m_windowZoom;
};

} // namespace tarvel::sections::worksheet
