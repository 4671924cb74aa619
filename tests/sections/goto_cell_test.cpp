// GotoCell: the row step, then the column step, and the clicks each one fires.

#include "grid_test_sheets.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tarvel::sections::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Each pair is (column, row); end is the current cell afterwards.
struct GotoCase
{
    const char *name;
    std::pair<int, int> start; // (column, row) made current before the call
    std::pair<int, int> target;
    bool fails;
    std::pair<int, int> end;
    // Empty when no notification may fire, as in every case where the row is refused.
    Cells clicksSeen; // the current cell as each click handler saw it

    // Lets the parameter print as its case name in test output.
    friend void PrintTo(const GotoCase &c, std::ostream *os) { *os << c.name; }
};

// A grid of 10 rows and 4 columns, so that a column other than the current one exists.
const GotoCase gotoCases[] = {
    {"OtherRowFixedColumnFiresTwice", {1, 0}, {0, 7}, false, {1, 7}, {{1, 7}, {1, 7}}},
    {"SameRowFixedColumnFiresOnce", {1, 4}, {0, 4}, false, {1, 4}, {{1, 4}}},
    {"OtherRowCurrentColumnFiresOnce", {2, 1}, {2, 9}, false, {2, 9}, {{2, 9}}},
    {"SameCellFiresNothing", {3, 5}, {3, 5}, false, {3, 5}, {}},
    {"OtherRowOtherColumnMovesBoth", {1, 0}, {3, 6}, false, {3, 6}, {{1, 6}, {3, 6}}},
    {"SameRowOtherColumn", {1, 2}, {2, 2}, false, {2, 2}, {{2, 2}}},
    {"RowPastTheEndChangesNothing", {1, 3}, {0, 10}, true, {1, 3}, {}},
    {"NegativeRowChangesNothing", {2, 3}, {2, -1}, true, {2, 3}, {}},
    {"ColumnPastTheEndOnSameRow", {1, 3}, {4, 3}, true, {1, 3}, {}},
    {"ColumnPastTheEndAfterRowStep", {1, 3}, {4, 8}, true, {1, 8}, {{1, 8}}},
    {"NegativeColumnAfterRowStep", {2, 0}, {-1, 9}, true, {2, 9}, {{2, 9}}},
};

class GotoCellTest : public ::testing::TestWithParam<GotoCase>
{
};

TEST_P(GotoCellTest, MovesAndFiresStepByStep)
{
    const GotoCase &c = GetParam();
    GridModel grid;
    grid.load(textSheet(10, 4), U'.');
    // Sets the start before the log is attached, so the clicks this causes are not counted.
    ASSERT_TRUE(grid.click(c.start.first, c.start.second));
    ClickLog log;
    log.attach(grid);

    const std::optional<std::string> error = grid.GotoCell(c.target.first, c.target.second);

    // A refused target gives this exact text, whether the row or the column is out of range.
    if (c.fails)
        EXPECT_EQ(error, std::optional<std::string>("Grid index out of range"));
    else
        EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(std::make_pair(grid.currentCol(), grid.GetRowEx()), c.end);
    // The cases show the row step firing before the column is checked:
    // "ColumnPastTheEndAfterRowStep" ends on row 8 with one click, although the call fails.
    EXPECT_EQ(log.seen, c.clicksSeen);
}

INSTANTIATE_TEST_SUITE_P(Grid, GotoCellTest, ::testing::ValuesIn(gotoCases), CaseName());

TEST(GotoCellFailure, LeavesScrollPositionAndSelectionAlone)
{
    GridModel grid;
    grid.load(textSheet(300, 3), U'.');
    grid.setViewportSize(128, 110);
    ASSERT_EQ(grid.GotoCell(0, 120), std::nullopt);
    // Moves the view away from the current row, so a failed call that scrolled back to it would
    // change topRow.
    grid.scrollTo(200, 1);
    const int top = grid.topRow();
    const GridRange selection = grid.selection();

    // A family jump on a short table asks for row 378 first.
    EXPECT_EQ(grid.GotoCell(0, 378), std::optional<std::string>("Grid index out of range"));
    EXPECT_EQ(grid.GetRowEx(), 120);
    EXPECT_EQ(grid.topRow(), top);
    EXPECT_EQ(grid.selection(), selection);
}

// An unloaded grid has 10 rows, so row 378 is refused and nothing fires.
TEST(GotoCellFailure, EmptyGridRefusesTheLastCatalogueRow)
{
    GridModel grid;
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };
    EXPECT_TRUE(grid.GotoCell(0, 378).has_value());
    EXPECT_EQ(grid.GetRowEx(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST(GotoCellHandler, MayReplaceTheNotificationWhileItRuns)
{
    GridModel grid;
    int clicks = 0;
    // The first notification replaces the handler. GotoCell(0, 5) from the start cell fires twice,
    // once for the row step and once for column 0, so 1 + 10 = 11 shows that the second click
    // calls the new handler.
    grid.OnClick = [&] {
        ++clicks;
        grid.OnClick = [&] { clicks += 10; };
    };
    EXPECT_EQ(grid.GotoCell(0, 5), std::nullopt);
    EXPECT_EQ(clicks, 11);
}

} // namespace
} // namespace tarvel::sections::test
