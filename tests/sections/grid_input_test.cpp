// The user's input as the widget hands it on: keyboard and wheel moves, presses and drags.

#include "grid_test_sheets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace tarvel::sections::test {
namespace {

struct MoveCase
{
    const char *name;
    std::pair<int, int> start; // (column, row)
    // The keyboard or wheel step applied to the current cell.
    GridMove move;
    std::pair<int, int> end;
    // Either 0 or 1; the test also expects move to return true exactly when it is 1.
    int clicks;

    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

// 30 rows of 22 px in a 110 px viewport (five rows whole), four columns.
const MoveCase moveCases[] = {
    {"DownMovesOneRow", {1, 0}, GridMove::Down, {1, 1}, 1},
    {"UpMovesOneRow", {2, 5}, GridMove::Up, {2, 4}, 1},
    {"UpAtFirstRowDoesNothing", {1, 0}, GridMove::Up, {1, 0}, 0},
    {"DownAtLastRowDoesNothing", {3, 29}, GridMove::Down, {3, 29}, 0},
    {"LeftNeverEntersTheFixedColumn", {1, 7}, GridMove::Left, {1, 7}, 0},
    {"LeftMovesOneColumn", {3, 7}, GridMove::Left, {2, 7}, 1},
    {"RightAtLastColumnDoesNothing", {3, 7}, GridMove::Right, {3, 7}, 0},
    {"HomeGoesToFirstScrollingColumn", {3, 7}, GridMove::Home, {1, 7}, 1},
    {"HomeThereDoesNothing", {1, 7}, GridMove::Home, {1, 7}, 0},
    {"EndGoesToLastColumn", {1, 7}, GridMove::End, {3, 7}, 1},
    {"FirstRowGoesToTheTopLeftCell", {3, 20}, GridMove::FirstRow, {1, 0}, 1},
    {"LastRowGoesToTheBottomRightCell", {1, 2}, GridMove::LastRow, {3, 29}, 1},
    {"PageDownMovesByTheRowsShown", {1, 2}, GridMove::PageDown, {1, 7}, 1},
    {"PageDownStopsAtTheLastRow", {1, 27}, GridMove::PageDown, {1, 29}, 1},
    {"PageUpStopsAtTheFirstRow", {2, 3}, GridMove::PageUp, {2, 0}, 1},
    {"PageUpAtFirstRowDoesNothing", {2, 0}, GridMove::PageUp, {2, 0}, 0},
};

class GridMoveTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(GridMoveTest, FiresOnceForEachChangeOfTheCurrentCell)
{
    const MoveCase &c = GetParam();
    GridModel grid;
    grid.load(textSheet(30, 4), U'.');
    grid.setViewportSize(300, 110);
    // Sets the start cell before the log is attached, so only the move's own notification is
    // counted.
    ASSERT_TRUE(grid.click(c.start.first, c.start.second));
    ClickLog log;
    log.attach(grid);

    EXPECT_EQ(grid.move(c.move), c.clicks == 1);

    EXPECT_EQ(std::make_pair(grid.currentCol(), grid.GetRowEx()), c.end);
    EXPECT_EQ(log.count(), c.clicks);
    // After every move the current row must stay between the top row and the last row shown whole.
    EXPECT_GE(grid.GetRowEx(), grid.topRow());
    EXPECT_LE(grid.GetRowEx(), grid.lastFullRow());
}

INSTANTIATE_TEST_SUITE_P(Grid, GridMoveTest, ::testing::ValuesIn(moveCases), CaseName());

TEST(GridPress, ReleaseFiresEvenOnTheCurrentCell)
{
    GridModel grid;
    grid.load(textSheet(30, 3), U'.');
    ClickLog log;
    log.attach(grid);

    EXPECT_TRUE(grid.press(2, 5));
    // Pressing makes the cell current without firing; the release fires the notification, even
    // though the cell had not changed.
    EXPECT_EQ(log.count(), 0); // the press moves, the release fires
    EXPECT_EQ(grid.GetRowEx(), 5);
    grid.release();
    EXPECT_TRUE(grid.click(2, 5));
    grid.release(); // a second release without a press, as after a double click

    // Two notifications in all, each seeing the same current cell (2, 5).
    EXPECT_EQ(log.seen, (std::vector<std::pair<int, int>> {{2, 5}, {2, 5}}));
}

TEST(GridPress, FixedColumnAndCellsOutsideTheGridAreNotTaken)
{
    GridModel grid;
    grid.load(textSheet(30, 3), U'.');
    ASSERT_TRUE(grid.click(2, 4));
    ClickLog log;
    log.attach(grid);

    // (column, row) pairs: the fixed column 0, column 3 past three columns, row 30 past thirty
    // rows, and row -1.
    const std::pair<int, int> refused[] = {{0, 9}, {3, 9}, {1, 30}, {1, -1}};
    for (const auto &[col, row] : refused) {
        EXPECT_FALSE(grid.press(col, row)) << col << "," << row;
        // A release after a refused press fires nothing, as the count checked below shows.
        grid.release();
    }

    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(std::make_pair(grid.currentCol(), grid.GetRowEx()), std::make_pair(2, 4));
}

TEST(GridPress, DraggingWidensTheSelectionAndLeavesTheCurrentCell)
{
    GridModel grid;
    grid.load(textSheet(30, 4), U'.');
    ClickLog log;
    log.attach(grid);

    ASSERT_TRUE(grid.press(2, 10));
    // The range is still anchored at the pressed cell (2, 10), and dragging over column 0 clamps
    // it to column 1.
    grid.dragTo(0, 6); // over the designations: the selection stops at column 1
    grid.dragTo(3, 14);
    // GridRange appears to be left column, top row, right column, bottom row, measured from the
    // anchor to the last drag point; the earlier drag to row 6 leaves no trace.
    EXPECT_EQ(grid.selection(), (GridRange {2, 10, 3, 14}));
    grid.release();

    // The release fires once, for the pressed cell. Dragging changes the selection but never the
    // current cell.
    EXPECT_EQ(log.seen, (std::vector<std::pair<int, int>> {{2, 10}}));
    EXPECT_EQ(grid.GetRowEx(), 10);

    // The next move collapses the range onto the new current cell.
    ASSERT_TRUE(grid.move(GridMove::Down));
    EXPECT_EQ(grid.selection(), (GridRange {2, 11, 2, 11}));
}

TEST(GridPress, DragWithoutAPressSelectsNothing)
{
    GridModel grid;
    grid.dragTo(2, 5);
    // The selection stays on the initial current cell at column 1, row 0.
    EXPECT_EQ(grid.selection(), (GridRange {1, 0, 1, 0}));
}

} // namespace
} // namespace tarvel::sections::test
