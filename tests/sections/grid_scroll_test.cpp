// Scrolling: the least scrolling that shows the current cell whole.

#include "grid_test_sheets.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace tarvel::sections::test {
namespace {

struct ScrollCase
{
    const char *name;
    int viewportHeight;
    int tallRow; // a row of 50 px instead of 22, or -1
    int startTop;
    int startRow;
    int targetRow;
    int top;
    int lastFull;

    friend void PrintTo(const ScrollCase &c, std::ostream *os) { *os << c.name; }
};

// 379 rows of 22 px; 110 px show five rows whole, 100 px four and a part of the fifth.
const ScrollCase scrollCases[] = {
    {"LastRowBecomesLastShown", 110, -1, 0, 0, 378, 374, 378},
    {"RowBelowBecomesLastShownInFull", 110, -1, 0, 0, 7, 3, 7},
    {"PartlyShownRowCountsAsBelow", 100, -1, 0, 0, 4, 1, 4},
    {"RowAboveBecomesFirstShown", 110, -1, 100, 100, 50, 50, 54},
    {"FamilyStartAfterLastRowIsFirstShown", 110, -1, 374, 378, 48, 48, 52},
    {"ShownRowScrollsNothing", 110, -1, 10, 10, 13, 10, 14},
    {"TallRowTakesMoreRoom", 110, 8, 0, 0, 8, 6, 8},
    {"RowTallerThanViewportIsFirstShown", 40, 8, 0, 0, 8, 8, 8},
};

class GridScrollTest : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(GridScrollTest, GotoCellShowsTheRowWhole)
{
    const ScrollCase &c = GetParam();
    Sheet sheet = textSheet(379, 3);
    if (c.tallRow >= 0) {
        sheet.rowHeights.assign(379, 22);
        sheet.rowHeights[static_cast<std::size_t>(c.tallRow)] = 50;
    }
    GridModel grid;
    grid.load(sheet, U'.');
    grid.setViewportSize(128, c.viewportHeight);
    ASSERT_EQ(grid.GotoCell(1, c.startRow), std::nullopt);
    grid.scrollTo(c.startTop, 1);
    ASSERT_EQ(grid.topRow(), c.startTop);

    ASSERT_EQ(grid.GotoCell(0, c.targetRow), std::nullopt);

    EXPECT_EQ(grid.topRow(), c.top);
    EXPECT_EQ(grid.lastFullRow(), c.lastFull);
}

INSTANTIATE_TEST_SUITE_P(Grid, GridScrollTest, ::testing::ValuesIn(scrollCases), CaseName());

TEST(GridScroll, ColumnsScrollTheSameWayBehindTheFixedOne)
{
    GridModel grid;
    grid.load(textSheet(20, 8), U'.'); // columns 1 to 7 of 64 px scroll
    grid.setViewportSize(150, 220); // two scrolling columns whole, a part of a third

    ASSERT_EQ(grid.GotoCell(4, 0), std::nullopt);
    EXPECT_EQ(grid.leftCol(), 3);
    EXPECT_EQ(grid.lastFullCol(), 4);

    ASSERT_EQ(grid.GotoCell(2, 0), std::nullopt);
    EXPECT_EQ(grid.leftCol(), 2);

    // The fixed column is never scrolled to, whatever is asked.
    grid.scrollTo(0, 0);
    EXPECT_EQ(grid.leftCol(), 1);
}

TEST(GridScroll, ScrollingStopsWhereTheLastRowIsShownWhole)
{
    GridModel grid;
    grid.load(textSheet(379, 3), U'.');
    grid.setViewportSize(128, 100);
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };

    grid.scrollTo(1000, 1);
    EXPECT_EQ(grid.topRow(), 375);
    EXPECT_EQ(grid.lastFullRow(), 378);
    EXPECT_EQ(grid.GetRowEx(), 0);
    EXPECT_EQ(clicks, 0);

    // A taller viewport has room for more rows, so the top comes back up.
    grid.setViewportSize(128, 220);
    EXPECT_EQ(grid.topRow(), 369);
}

} // namespace
} // namespace tarvel::sections::test
