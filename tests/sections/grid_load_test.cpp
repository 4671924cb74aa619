// Loading a sheet: shape, texts, sizes, and what a load leaves alone.

#include "grid_test_sheets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvel::sections::test {
namespace {

// sheetRows and sheetCols size the sheet to load; rowCount and colCount are the grid's counts
// expected afterwards.
struct ShapeCase
{
    const char *name;
    int sheetRows;
    int sheetCols;
    int rowCount;
    int colCount;

    friend void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }
};

// From these cases: a sheet without rows keeps 10 rows, and a one-column sheet keeps 3 columns,
// while 2 or 4 sheet columns are taken as they are.
const ShapeCase shapeCases[] = {
    {"Catalogue", 379, 3, 379, 3},
    {"EmptySheetKeepsTheInitialShape", 0, 0, 10, 3},
    {"DesignationsOnlyKeepThreeColumns", 5, 1, 5, 3},
    {"TwoColumnsAreTaken", 12, 2, 12, 2},
    {"FourthColumnIsShown", 4, 4, 4, 4},
    {"SingleRow", 1, 3, 1, 3},
};

class GridShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(GridShapeTest, CountsFollowTheSheetWhereItHasThem)
{
    const ShapeCase &c = GetParam();
    GridModel grid;
    grid.load(textSheet(c.sheetRows, c.sheetCols), U'.');

    EXPECT_EQ(grid.RowCount(), c.rowCount);
    EXPECT_EQ(grid.ColCount(), c.colCount);
    // textSheet cells read "c<column>r<row>", so the top-left cell is "c0r0" whenever the sheet
    // has rows.
    EXPECT_EQ(grid.GetCellEx(0, 0), c.sheetRows > 0 ? "c0r0" : "");
    const int lastRow = c.rowCount - 1;
    const int lastCol = c.colCount - 1;
    // The grid's last cell has text only if the sheet reaches it; with DesignationsOnly the grid
    // has 3 columns but the sheet has 1, so column 2 is empty.
    const bool inSheet = lastRow < c.sheetRows && lastCol < c.sheetCols;
    EXPECT_EQ(grid.GetCellEx(lastCol, lastRow),
              inSheet ? "c" + std::to_string(lastCol) + "r" + std::to_string(lastRow) : "");
    // Reading outside the grid, past either end or at a negative index, gives an empty text.
    EXPECT_EQ(grid.GetCellEx(c.colCount, 0), "");
    EXPECT_EQ(grid.GetCellEx(0, c.rowCount), "");
    EXPECT_EQ(grid.GetCellEx(-1, 0), "");
}

INSTANTIATE_TEST_SUITE_P(Grid, GridShapeTest, ::testing::ValuesIn(shapeCases), CaseName());

TEST(GridLoad, BeforeAnyLoadTheGridIsTenEmptyRowsOfThreeColumns)
{
    GridModel grid;
    EXPECT_EQ(grid.RowCount(), 10);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.currentCol(), 1);
    EXPECT_EQ(grid.GetRowEx(), 0);
    EXPECT_EQ(grid.topRow(), 0);
    EXPECT_EQ(grid.leftCol(), 1);
    EXPECT_EQ(grid.GetCellEx(1, 0), "");
    EXPECT_EQ(grid.colWidth(2), 64);
    EXPECT_EQ(grid.rowHeight(9), 22);
}

TEST(GridLoad, EmptiesEveryCellFirst)
{
    GridModel grid;
    grid.load(textSheet(379, 3), U'.');
    // A sheet with no rows leaves the row count as it was, but clears every text.
    grid.load(textSheet(0, 0), U'.');

    // The row count stays, since the empty sheet has none to give; the texts go.
    EXPECT_EQ(grid.RowCount(), 379);
    EXPECT_EQ(grid.GetCellEx(0, 0), "");
    EXPECT_EQ(grid.GetCellEx(2, 378), "");
}

TEST(GridLoad, NumbersAreWrittenWithTheGivenSeparator)
{
    Sheet sheet = textSheet(1, 3);
    sheet.cells.add(0, 1, CellView::ofNumber(33.5, "General"));
    sheet.cells.add(0, 2, CellView::ofNumber(1200.0, "General"));

    GridModel point;
    point.load(sheet, U'.');
    GridModel comma;
    comma.load(sheet, U',');

    EXPECT_EQ(point.GetCellEx(1, 0), "33.5");
    // Numbers in General format take the given separator; 1200 has no fraction, so both loads show
    // the same text.
    EXPECT_EQ(comma.GetCellEx(1, 0), "33,5");
    EXPECT_EQ(comma.GetCellEx(2, 0), "1200");
}

TEST(GridLoad, SizesComeFromTheSheet)
{
    // The last two arguments set the sheet's default row height and column width, which rows
    // beyond rowHeights fall back to.
    Sheet sheet = textSheet(4, 3, 17, 80);
    sheet.rowHeights = {30, 17};
    sheet.columnWidths = {120, 80, 0};
    GridModel grid;
    grid.load(sheet, U'.');

    EXPECT_EQ(grid.rowHeight(0), 30);
    EXPECT_EQ(grid.rowHeight(1), 17);
    EXPECT_EQ(grid.rowHeight(3), 17); // beyond the sheet's own list: its default
    EXPECT_EQ(grid.colWidth(0), 120);
    EXPECT_EQ(grid.colWidth(2), 0); // a hidden column stays hidden
    // Row 4 lies outside the four-row grid, and its height reads as 0.
    EXPECT_EQ(grid.rowHeight(4), 0); // outside the grid
}

TEST(GridLoad, FiresNothingAndKeepsTheCurrentCell)
{
    GridModel grid;
    grid.load(textSheet(379, 4), U'.');
    grid.setViewportSize(200, 110);
    ASSERT_EQ(grid.GotoCell(2, 40), std::nullopt);
    ClickLog log;
    log.attach(grid);

    grid.load(textSheet(379, 4), U',');

    // Reloading fires nothing; the current cell stays at (2, 40), and the top row stays at 36, the
    // top row left by the jump.
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(grid.currentCol(), 2);
    EXPECT_EQ(grid.GetRowEx(), 40);
    EXPECT_EQ(grid.topRow(), 36);
}

TEST(GridLoad, CurrentCellOutsideASmallerSheetMovesToItsLastRowAndColumn)
{
    GridModel grid;
    grid.load(textSheet(379, 4), U'.');
    ASSERT_EQ(grid.GotoCell(3, 300), std::nullopt);
    ClickLog log;
    log.attach(grid);

    // Row 300 and column 3 lie outside the 20-row, 2-column sheet, so the current cell moves to
    // the last row and column, 19 and 1, without firing.
    grid.load(textSheet(20, 2), U'.');

    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(grid.GetRowEx(), 19);
    EXPECT_EQ(grid.currentCol(), 1);
    EXPECT_EQ(grid.GetCellEx(grid.currentCol(), grid.GetRowEx()), "c1r19");
    // The view must still show the new current row, so the top row cannot stay beyond row 19.
    EXPECT_LE(grid.topRow(), 19);
}

} // namespace
} // namespace tarvel::sections::test
