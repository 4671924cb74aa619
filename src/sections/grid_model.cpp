/*
 * A grid of text cells with a current cell, a selection, and row and column scroll positions that
 * stay within whole-cell limits. load fills the cells and sizes from a sheet and then clamps the
 * cursor and scroll. Cursor changes go through placeCurrent, which scrolls the cell into view and
 * reports CursorChanged and ScrollChanged to the change observer. OnClick fires through fireClick
 * after keyboard moves, GotoCell and a press that is released. Rows and columns below FixedRows
 * and FixedCols never scroll, and press, drag and move never place the cursor on them.
 */
#include "sections/grid_model.h"

#include "sections/grid_axis.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tarvel::sections {
namespace {

std::size_t index(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

GridModel::GridModel()
    : m_rows(index(InitialRowCount))
    , m_rowHeights(index(InitialRowCount), InitialRowHeight)
    , m_colWidths(index(InitialColCount), InitialColWidth)
{ }

void GridModel::setChangeObserver(std::function<void(unsigned)> observer)
{
    m_changeObserver = std::move(observer);
}

std::string GridModel::GetCellEx(int col, int row) const
{
    // Out of range, or past the last cell stored in its row, reads as empty text.
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_colCount)
        return {};
    const auto &cells = m_rows[index(row)];
    return index(col) < cells.size() ? cells[index(col)] : std::string();
}

std::optional<std::string> GridModel::GotoCell(int col, int row)
{
    // The row is handled before the column, and each axis that changes fires its own click. If the
    // row is moved and the column is then out of range, the row move stays.
    if (row != m_row) {
        if (row < 0 || row >= m_rowCount)
            return std::string(IndexOutOfRange);
        placeCurrent(m_col, row);
        fireClick();
    }
    if (col != m_col) {
        if (col < 0 || col >= m_colCount)
            return std::string(IndexOutOfRange);
        // A column among the fixed ones leaves the current cell in place but still fires the
        // click.
        if (col >= FixedCols)
            placeCurrent(col, m_row);
        fireClick();
    }
    return std::nullopt;
}

void GridModel::load(const Sheet &sheet, char32_t decimalSeparator)
{
    // A count of zero or less keeps the current row count, and a column count that is not above
    // FixedCols keeps the current column count.
    if (sheet.rowCount > 0)
        m_rowCount = sheet.rowCount;
    if (sheet.columnCount > FixedCols)
        m_colCount = sheet.columnCount;

    // Every row is emptied first. Cells that fall outside the grid or give empty text are skipped.
    // A row's vector grows only as far as its last cell with text.
    m_rows.assign(index(m_rowCount), {});
    for (const PlacedCell &placed : sheet.cells) {
        if (placed.row < 0 || placed.row >= m_rowCount || placed.column < 0
            || placed.column >= m_colCount)
            continue;
        std::string text = cellText(placed.cell, decimalSeparator);
        if (text.empty())
            continue;
        auto &cells = m_rows[index(placed.row)];
        if (cells.size() <= index(placed.column))
            cells.resize(index(placed.column) + 1);
        cells[index(placed.column)] = std::move(text);
    }

    m_defaultRowHeight = std::max(0, sheet.defaultRowHeight);
    m_defaultColWidth = std::max(0, sheet.defaultColumnWidth);
    // Rows and columns past the sheet's size lists take the default size, and any size below zero
    // becomes zero.
    m_rowHeights.assign(index(m_rowCount), m_defaultRowHeight);
    for (int r = 0; r < m_rowCount && index(r) < sheet.rowHeights.size(); ++r)
        m_rowHeights[index(r)] = std::max(0, sheet.rowHeights[index(r)]);
    m_colWidths.assign(index(m_colCount), m_defaultColWidth);
    for (int c = 0; c < m_colCount && index(c) < sheet.columnWidths.size(); ++c)
        m_colWidths[index(c)] = std::max(0, sheet.columnWidths[index(c)]);

    // A smaller sheet may leave the current cell outside the grid: draw it back to the last
    // row or column rather than keep a row that the pickers could no longer read.
    m_row = std::min(m_row, m_rowCount - 1);
    m_col = std::min(m_col, m_colCount - 1);
    m_selection = GridRange {m_col, m_row, m_col, m_row};
    m_pressed = false;
    clampScroll();
    notify(ContentChanged | CursorChanged | ScrollChanged);
}

int GridModel::rowHeight(int row) const
{
    return row >= 0 && row < m_rowCount ? m_rowHeights[index(row)] : 0;
}

int GridModel::colWidth(int col) const
{
    return col >= 0 && col < m_colCount ? m_colWidths[index(col)] : 0;
}

void GridModel::setViewportSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_viewportWidth && height == m_viewportHeight)
        return;
    m_viewportWidth = width;
    m_viewportHeight = height;
    // ScrollChanged is reported only when clamping to the new extent really moved the scroll.
    const int top = m_topRow;
    const int left = m_leftCol;
    clampScroll();
    if (top != m_topRow || left != m_leftCol)
        notify(ScrollChanged);
}

int GridModel::lastFullRow() const
{
    return grid_axis::lastFullyShown(m_rowHeights, m_topRow, m_viewportHeight);
}

int GridModel::lastFullCol() const
{
    return grid_axis::lastFullyShown(m_colWidths, m_leftCol, m_viewportWidth);
}

int GridModel::maxTopRow() const
{
    return grid_axis::maxFirst(m_rowHeights, m_viewportHeight, FixedRows);
}

int GridModel::maxLeftCol() const
{
    return grid_axis::maxFirst(m_colWidths, m_viewportWidth, FixedCols);
}

void GridModel::scrollTo(int topRow, int leftCol)
{
    const int top = std::clamp(topRow, FixedRows, maxTopRow());
    const int left = std::clamp(leftCol, FixedCols, maxLeftCol());
    if (top == m_topRow && left == m_leftCol)
        return;
    m_topRow = top;
    m_leftCol = left;
    notify(ScrollChanged);
}

bool GridModel::move(GridMove how)
{
    const int lastRow = m_rowCount - 1;
    const int lastCol = m_colCount - 1;
    // A page is the number of rows shown in full from the top row, never less than one. With top
    // row 1 and row 10 the last one shown in full, a page is 10 rows.
    const int page = std::max(1, lastFullRow() - m_topRow + 1);
    const int top = m_topRow;
    int col = m_col;
    int row = m_row;
    switch (how) {
    case GridMove::Up:
        row = m_row - 1;
        break;
    case GridMove::Down:
        row = m_row + 1;
        break;
    case GridMove::Left:
        col = m_col - 1;
        break;
    case GridMove::Right:
        col = m_col + 1;
        break;
    case GridMove::PageUp:
        row = m_row - page;
        // The page turns with the cell, so the cell keeps its place on screen.
        m_topRow = std::max(FixedRows, m_topRow - page);
        break;
    case GridMove::PageDown:
        row = m_row + page;
        // This may leave the top row past where the cell needs it. placeCurrent's scrollToShow
        // then adjusts it.
        m_topRow = std::min(maxTopRow(), m_topRow + page);
        break;
    case GridMove::Home:
        col = FixedCols;
        break;
    case GridMove::End:
        col = lastCol;
        break;
    case GridMove::FirstRow:
        col = FixedCols;
        row = FixedRows;
        break;
    case GridMove::LastRow:
        col = lastCol;
        row = lastRow;
        break;
    }
    // Every move ends inside the scrolling cells. An End or Up at the edge clamps back to the
    // current cell.
    col = std::clamp(col, FixedCols, lastCol);
    row = std::clamp(row, FixedRows, lastRow);
    if (col == m_col && row == m_row) {
        // A page move at the edge may still have turned the page.
        clampScroll();
        if (top != m_topRow)
            notify(ScrollChanged);
        return false;
    }
    placeCurrent(col, row);
    fireClick();
    return true;
}

bool GridModel::press(int col, int row)
{
    // Any press clears the earlier one, even a press that lands on a fixed or outside cell and is
    // refused.
    m_pressed = false;
    if (col < FixedCols || col >= m_colCount || row < FixedRows || row >= m_rowCount)
        return false;
    placeCurrent(col, row);
    m_pressed = true;
    return true;
}

void GridModel::dragTo(int col, int row)
{
    if (!m_pressed)
        return;
    col = std::clamp(col, FixedCols, m_colCount - 1);
    row = std::clamp(row, FixedRows, m_rowCount - 1);
    // The selection is the rectangle between the current cell, fixed at the press, and the drag
    // point. It is reported only when it changes.
    const GridRange range {std::min(col, m_col), std::min(row, m_row), std::max(col, m_col),
                           std::max(row, m_row)};
    if (range == m_selection)
        return;
    m_selection = range;
    notify(CursorChanged);
}

void GridModel::release()
{
    // The click fires only after a press that was accepted, and once for each press.
    if (!std::exchange(m_pressed, false))
        return;
    fireClick();
}

bool GridModel::click(int col, int row)
{
    if (!press(col, row))
        return false;
    release();
    return true;
}

void GridModel::placeCurrent(int col, int row)
{
    m_col = col;
    m_row = row;
    // The selection collapses to the cell. Both flags are sent even when the scroll did not move.
    m_selection = GridRange {col, row, col, row};
    scrollToShow(col, row);
    notify(CursorChanged | ScrollChanged);
}

void GridModel::scrollToShow(int col, int row)
{
    // Each axis scrolls only as much as needed to show the cell in full, and never to before the
    // fixed rows or columns.
    m_topRow = grid_axis::scrolledToShow(m_rowHeights, m_topRow, row, m_viewportHeight, FixedRows);
    m_leftCol = grid_axis::scrolledToShow(m_colWidths, m_leftCol, col, m_viewportWidth, FixedCols);
}

void GridModel::clampScroll()
{
    m_topRow = std::clamp(m_topRow, FixedRows, maxTopRow());
    m_leftCol = std::clamp(m_leftCol, FixedCols, maxLeftCol());
}

void GridModel::notify(unsigned changes)
{
    if (m_changeObserver)
        m_changeObserver(changes);
}

void GridModel::fireClick()
{
    // A copy, so that a handler may replace the notification while it runs.
    const auto handler = OnClick;
    if (handler)
        handler();
}

} // namespace tarvel::sections
