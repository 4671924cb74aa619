/*
 * Keeps sheet cells in one vector sorted by row and then column, with before() as the ordering
 * that the search in at() and the placing in add() both use. add() checks the position and finds
 * its slot, then removes, overwrites or inserts a 16-byte StoredCell, appending its text to the
 * shared pool and its format code to the table of distinct codes when that code is new.
 */
#include "sections/sheet_cells.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tarvel::sections {

namespace {

bool before(const StoredCell &cell, int row, int column)
{
    return cell.row < row || (cell.row == row && cell.column < column);
}

} // namespace

SheetCells::SheetCells(std::vector<StoredCell> cells, std::string texts,
                       std::vector<std::string> formats)
    : m_cells(std::move(cells))
    , m_texts(std::move(texts))
    , m_formats(std::move(formats))
{ }

CellView SheetCells::at(int row, int column) const
{
    const auto it = std::lower_bound(m_cells.begin(), m_cells.end(), std::pair(row, column),
                                     [](const StoredCell &cell, const std::pair<int, int> &key) {
                                         return before(cell, key.first, key.second);
                                     });
    if (it == m_cells.end() || it->row != row || it->column != column)
        return {};
    return view(*it);
}

bool SheetCells::add(int row, int column, const CellView &cell)
{
    // These bounds also make the narrowing casts to the 16-bit row and 8-bit column below
    // lossless.
    if (row < 0 || row >= kRowLimit || column < 0 || column >= kColumnLimit)
        return false;

    // The common case, cells added in order, appends; anything else finds its place.
    const auto it = m_cells.empty() || before(m_cells.back(), row, column)
        ? m_cells.end()
        : std::lower_bound(m_cells.begin(), m_cells.end(), std::pair(row, column),
                           [](const StoredCell &stored, const std::pair<int, int> &key) {
                               return before(stored, key.first, key.second);
                           });
    const bool taken = it != m_cells.end() && it->row == row && it->column == column;
    // Emptying a position that holds nothing changes nothing and still succeeds.
    if (cell.kind == CellKind::Empty) {
        if (taken)
            m_cells.erase(it);
        return true;
    }

    StoredCell stored;
    stored.row = static_cast<std::uint16_t>(row);
    stored.column = static_cast<std::uint8_t>(column);
    stored.kind = cell.kind;
    switch (cell.kind) {
    case CellKind::Empty:
        break;
    case CellKind::Text: {
        // Written as a subtraction so the check cannot overflow; failing here returns before
        // anything is stored.
        if (cell.text.size() > kTextPoolLimit - m_texts.size())
            return false;
        const TextRef text {static_cast<std::uint32_t>(m_texts.size()),
                            static_cast<std::uint32_t>(cell.text.size())};
        m_texts.append(cell.text);
        stored.value = StoredCell::textValue(text);
        break;
    }
    case CellKind::Number:
        stored.value = std::bit_cast<std::uint64_t>(cell.number);
        break;
    case CellKind::Boolean:
        stored.value = cell.boolean ? 1 : 0;
        break;
    case CellKind::Error:
        stored.value = cell.error;
        break;
    }
    // A linear search over the distinct codes; a new code's index is the table size before it is
    // appended, so {"General", "0.00"} plus "0%" gives index 2.
    const auto format = std::find(m_formats.begin(), m_formats.end(), cell.format);
    stored.format = static_cast<std::uint32_t>(format - m_formats.begin());
    if (format == m_formats.end())
        m_formats.emplace_back(cell.format);

    // it still points at the slot found above, as only m_texts and m_formats have changed since.
    if (taken)
        *it = stored;
    else
        m_cells.insert(it, stored);
    return true;
}

} // namespace tarvel::sections
