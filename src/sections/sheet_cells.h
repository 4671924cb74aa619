#pragma once

// The cells of a sheet, stored compactly. A catalogue may hold a million cells, so a cell is a
// 16-byte record (position, kind, number format and value) in one vector, row by row and left
// to right; the texts of all cells lie back to back in one UTF-8 pool, and the number formats
// in a small table of distinct codes, both owned by the cells and referred to by index. No
// cell owns a heap block of its own.
//
// Cells are handed out as CellViews made on demand. Their texts are views into the pool: they
// stay valid while the SheetCells they came from lives and is neither changed nor moved.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::sections {

enum class CellKind : std::uint8_t { Empty, Text, Number, Boolean, Error };

// One cell as the workbook stores it. A formula cell holds its stored result, never the
// formula.
struct CellView
{
    using Kind = CellKind;

    Kind kind = Kind::Empty;
    double number = 0.0; // Kind::Number
    bool boolean = false; // Kind::Boolean
    std::uint8_t error = 0; // Kind::Error: the workbook's error code (0x07 is #DIV/0!, ...)
    std::string_view text; // Kind::Text, UTF-8; line breaks kept as stored (CR LF)
    std::string_view format; // the cell's number format code; "General" for the built-in 0

    // Cells for sheets made by hand.
    static CellView ofText(std::string_view text, std::string_view format = {})
    {
        CellView cell;
        cell.kind = Kind::Text;
        cell.text = text;
        cell.format = format;
        return cell;
    }
    static CellView ofNumber(double number, std::string_view format)
    {
        CellView cell;
        cell.kind = Kind::Number;
        cell.number = number;
        cell.format = format;
        return cell;
    }
};

// A cell that the sheet holds, at its position counted from 0.
struct PlacedCell
{
    int row = 0;
    int column = 0;
    CellView cell;
};

// Where a text lies in a text pool.
struct TextRef
{
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// The largest text pool that TextRef can point into.
inline constexpr std::size_t kTextPoolLimit = UINT32_MAX;

// One stored cell. value holds the bits of the double (Number), the text's TextRef (Text: the
// offset in the low half, the length in the high half), 0 or 1 (Boolean) or the error code.
struct StoredCell
{
    std::uint16_t row = 0;
    std::uint8_t column = 0;
    CellKind kind = CellKind::Empty;
    std::uint32_t format = 0; // index into the table of format codes
    std::uint64_t value = 0;

    static std::uint64_t textValue(TextRef text)
    {
        return std::uint64_t {text.offset} | (std::uint64_t {text.length} << 32);
    }
};
static_assert(sizeof(StoredCell) == 16, "a cell of a large sheet stays at 16 bytes");

class SheetCells
{
public:
    // Rows and columns that a stored cell can have: those of this file format.
    static constexpr int kRowLimit = 65536;
    static constexpr int kColumnLimit = 256;

    class Iterator
    {
    public:
        using value_type = PlacedCell;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        PlacedCell operator*() const { return {m_at->row, m_at->column, m_cells->view(*m_at)}; }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_at == other.m_at; }

    private:
        friend class SheetCells;
        Iterator(const SheetCells *cells, const StoredCell *at)
            : m_cells(cells)
            , m_at(at)
        { }

        const SheetCells *m_cells = nullptr;
        const StoredCell *m_at = nullptr;
    };

    SheetCells() = default;

    // Takes over cells that are already in row order, each position once, with their texts
    // and number formats. A text or format index pointing outside them reads as empty.
    SheetCells(std::vector<StoredCell> cells, std::string texts, std::vector<std::string> formats);

    std::size_t size() const { return m_cells.size(); }
    bool empty() const { return m_cells.empty(); }
    Iterator begin() const { return {this, m_cells.data()}; }
    Iterator end() const { return {this, m_cells.data() + m_cells.size()}; }

    // The cell at (row, column), counted from 0; an empty cell where none is stored.
    CellView at(int row, int column) const;

    // Stores a copy of the cell at (row, column), in place of any cell there; an empty cell
    // removes it. Cells added in row order take constant time each. Returns false, storing
    // nothing, for a position outside the format's rows and columns or a full text pool. For
    // sheets made by hand; the reader hands its cells over whole.
    bool add(int row, int column, const CellView &cell);

private:
    friend class Iterator;
    CellView view(const StoredCell &stored) const;

    std::vector<StoredCell> m_cells;
    std::string m_texts;
    std::vector<std::string> m_formats;
};

// Inline: reading every cell of a large sheet goes through here.
inline CellView SheetCells::view(const StoredCell &stored) const
{
    CellView cell;
    cell.kind = stored.kind;
    if (stored.format < m_formats.size())
        cell.format = m_formats[stored.format];
    switch (stored.kind) {
    case CellKind::Empty:
        break;
    case CellKind::Text: {
        const std::size_t offset = static_cast<std::uint32_t>(stored.value);
        const std::size_t length = static_cast<std::uint32_t>(stored.value >> 32);
        if (offset <= m_texts.size() && length <= m_texts.size() - offset)
            cell.text = std::string_view(m_texts).substr(offset, length);
        break;
    }
    case CellKind::Number:
        cell.number = std::bit_cast<double>(stored.value);
        break;
    case CellKind::Boolean:
        cell.boolean = stored.value != 0;
        break;
    case CellKind::Error:
        cell.error = static_cast<std::uint8_t>(stored.value);
        break;
    }
    return cell;
}

} // namespace tarvel::sections
