#pragma once

// One section grid without a window: the cell texts, the grid's shape and sizes, the current
// cell, the range selection, the scroll position and the click notification.
//
// Everything that changes the grid goes through this class, and the widget only shows it: the
// widget turns the user's input into the move functions below and redraws on each change
// notification. The click notification `OnClick` fires exactly where the user's or the
// program's action counts as a click on the grid (a press released on a cell, a keyboard or
// wheel move of the current cell, a `GotoCell` step); loads, scrolling and selecting a range
// never fire it. Nothing here throws: `GotoCell` returns its error as a value.

#include "sections/sheet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::sections {

// A block of cells, inclusive on all four sides, in (column, row) grid coordinates.
struct GridRange
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(int col, int row) const
    {
        return col >= left && col <= right && row >= top && row <= bottom;
    }
    bool operator==(const GridRange &) const = default;
};

// The keyboard's navigation moves of the current cell.
enum class GridMove {
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home, // first scrolling column of the current row
    End, // last column of the current row
    FirstRow, // first scrolling column of row 0
    LastRow, // last column of the last row
};

// What a change notification reports; a bit set.
enum GridChange : unsigned {
    ContentChanged = 1u << 0, // texts, shape or sizes: everything is to be shown anew
    CursorChanged = 1u << 1, // the current cell or the selected range
    ScrollChanged = 1u << 2, // the first row or the first scrolling column shown may have moved
};

class GridModel
{
public:
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 0;
    static constexpr int InitialRowCount = 10;
    static constexpr int InitialColCount = 3;
    static constexpr int InitialColWidth = 64;
    static constexpr int InitialRowHeight = 22;

    // The message of every refused index, shown to the user as it is.
    static constexpr const char *IndexOutOfRange = "Grid index out of range";

    GridModel();

    // The grid's click notification. It is called after the state has changed, so a handler
    // reads the new current row; a handler may call back into the model.
    std::function<void()> OnClick;

    // Called after every change of the grid, with the GridChange bits of what changed.
    void setChangeObserver(std::function<void(unsigned)> observer);

    int RowCount() const { return m_rowCount; }
    int ColCount() const { return m_colCount; }

    // The current row, read by the section pickers.
    int GetRowEx() const { return m_row; }
    int currentCol() const { return m_col; }

    // The cell's text; an empty text outside the grid or where the cell holds none.
    std::string GetCellEx(int col, int row) const;

    // Moves the current cell in two steps: to `row` in the current column (an error for a row
    // outside the grid, before anything changes), then to `col` (an error for a column outside
    // the grid, after the row step; the fixed column is refused and the cell stays). Each step
    // that has another row or column to go to fires OnClick, the refusal included. Returns the
    // error's message, or nothing.
    std::optional<std::string> GotoCell(int col, int row);

    // Replaces the content by the sheet's cell texts, written with the given decimal separator,
    // and its row heights and column widths. The row and column counts follow the sheet only
    // where it has rows, and more columns than the fixed one. The current cell and the scroll
    // position stay, drawn back inside the grid where it has shrunk. Fires nothing.
    void load(const Sheet &sheet, char32_t decimalSeparator);

    int rowHeight(int row) const;
    int colWidth(int col) const;
    // The sizes of rows and columns that have none of their own.
    int defaultRowHeight() const { return m_defaultRowHeight; }
    int defaultColWidth() const { return m_defaultColWidth; }

    // The scrolling area in pixels, without the fixed column; set by whoever shows the grid.
    void setViewportSize(int width, int height);
    int viewportWidth() const { return m_viewportWidth; }
    int viewportHeight() const { return m_viewportHeight; }

    // The first row and the first scrolling column shown, and the last of each shown in full.
    int topRow() const { return m_topRow; }
    int leftCol() const { return m_leftCol; }
    int lastFullRow() const;
    int lastFullCol() const;
    int maxTopRow() const;
    int maxLeftCol() const;

    // Scrolling without moving the current cell, as by the scroll bars; clamped; fires nothing.
    void scrollTo(int topRow, int leftCol);

    // A keyboard or wheel move. Fires OnClick once and returns true when the current cell
    // changed; at an edge it does nothing.
    bool move(GridMove how);

    // A left press on a cell makes it current and collapses the selection onto it; its
    // release fires OnClick, also when the cell was current already. A press on the fixed
    // column or outside the grid does nothing and arms nothing. Returns whether it was taken.
    bool press(int col, int row);
    // Extends the selection from the current cell to the cell under a dragging mouse; the
    // current cell stays where the press put it.
    void dragTo(int col, int row);
    // Ends a press: fires OnClick once if a press was taken, and forgets it.
    void release();
    // press() and release() in one.
    bool click(int col, int row);

    // The selected range; the current cell alone unless a drag has widened it.
    GridRange selection() const { return m_selection; }

private:
    void placeCurrent(int col, int row);
    void scrollToShow(int col, int row);
    void clampScroll();
    void notify(unsigned changes);
    void fireClick();

    int m_rowCount = InitialRowCount;
    int m_colCount = InitialColCount;
    std::vector<std::vector<std::string>> m_rows; // each row only as long as its last text
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    int m_defaultRowHeight = InitialRowHeight;
    int m_defaultColWidth = InitialColWidth;

    int m_col = FixedCols;
    int m_row = 0;
    GridRange m_selection {FixedCols, 0, FixedCols, 0};
    bool m_pressed = false;

    int m_topRow = 0;
    int m_leftCol = FixedCols;
    int m_viewportWidth = 0;
    int m_viewportHeight = 0;

    std::function<void(unsigned)> m_changeObserver;
};

} // namespace tarvel::sections
