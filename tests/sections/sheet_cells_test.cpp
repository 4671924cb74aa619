// Sheets made by hand: cells kept row by row whatever order they come in, one per position,
// with copies of their texts, and refused outside the format's rows and columns.

#include "sections/sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvel::sections {
namespace {

CellView errorCell(std::uint8_t code)
{
    CellView cell;
    cell.kind = CellView::Kind::Error;
    cell.error = code;
    return cell;
}

CellView booleanCell(bool value)
{
    CellView cell;
    cell.kind = CellView::Kind::Boolean;
    cell.boolean = value;
    return cell;
}

std::vector<std::pair<int, int>> positions(const SheetCells &cells)
{
    std::vector<std::pair<int, int>> found;
    for (const PlacedCell &placed : cells)
        found.emplace_back(placed.row, placed.column);
    return found;
}

TEST(SheetCells, KeepsEveryKindWithItsFormat)
{
    SheetCells cells;
    {
        // The texts are copied in: the strings they came from are gone before they are read.
        const std::string text = "line one\r\nline two";
        const std::string format = "0.00";
        ASSERT_TRUE(cells.add(0, 0, CellView::ofText(text)));
        ASSERT_TRUE(cells.add(0, 1, CellView::ofNumber(33.5, format)));
        ASSERT_TRUE(cells.add(1, 0, booleanCell(true)));
        ASSERT_TRUE(cells.add(65535, 255, errorCell(0x07)));
    }
    EXPECT_EQ(cells.at(0, 0).text, "line one\r\nline two");
    EXPECT_EQ(cells.at(0, 1).kind, CellView::Kind::Number);
    EXPECT_EQ(cells.at(0, 1).number, 33.5);
    EXPECT_EQ(cells.at(0, 1).format, "0.00");
    EXPECT_EQ(cellText(cells.at(0, 1), U','), "33,50");
    EXPECT_TRUE(cells.at(1, 0).boolean);
    EXPECT_EQ(cellText(cells.at(65535, 255), U'.'), "#DIV/0!");
    EXPECT_EQ(cells.at(1, 1).kind, CellView::Kind::Empty);
    EXPECT_EQ(cells.at(-1, 0).kind, CellView::Kind::Empty);
    EXPECT_EQ(cells.size(), 4u);
}

TEST(SheetCells, OrderedOncePerPositionWhateverTheOrderOfAdding)
{
    SheetCells cells;
    cells.add(2, 0, CellView::ofNumber(1, "General"));
    cells.add(0, 5, CellView::ofText("b"));
    cells.add(0, 1, CellView::ofText("a"));
    cells.add(2, 0, CellView::ofText("replaced")); // the later cell wins
    cells.add(1, 3, CellView::ofText("gone"));
    cells.add(1, 3, CellView {}); // an empty cell removes the one there
    cells.add(1, 4, CellView {}); // and is not stored where there is none

    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 5}, {2, 0}};
    EXPECT_EQ(positions(cells), expected);
    EXPECT_EQ(cells.at(2, 0).text, "replaced");
    EXPECT_EQ(cells.at(1, 3).kind, CellView::Kind::Empty);
}

TEST(SheetCells, RefusesPositionsOutsideTheFormat)
{
    SheetCells cells;
    for (const auto &[row, column] :
         std::vector<std::pair<int, int>> {{65536, 0}, {0, 256}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(cells.add(row, column, CellView::ofText("x"))) << row << "," << column;
    }
    EXPECT_TRUE(cells.empty());
}

} // namespace
} // namespace tarvel::sections
