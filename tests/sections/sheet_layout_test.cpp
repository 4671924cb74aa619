// The sheet's used range, its row heights and column widths in pixels, its zoom, and the
// sparse storage that keeps a far-away cell cheap.

#include "workbook_builder.h"

#include "sections/sheet_sizes.h"
#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

namespace tarvel::sections {
namespace {

using namespace builder;

ReadResult readSheet(const std::vector<Bytes> &records)
{
    return readWorkbook(compoundFile(workbookStream({}, records)).bytes);
}

Bytes row(int index, int twips, std::uint32_t flags)
{
    return record(0x0208,
                  Body()
                      .u16(unsigned(index))
                      .u16(0)
                      .u16(0)
                      .u16(unsigned(twips))
                      .u16(0)
                      .u16(0)
                      .u32(flags | 0x100));
}

Bytes colInfo(int first, int last, int width, unsigned flags = 0)
{
    return record(0x007D,
                  Body()
                      .u16(unsigned(first))
                      .u16(unsigned(last))
                      .u16(unsigned(width))
                      .u16(15)
                      .u16(flags)
                      .u16(0));
}

TEST(SheetLayout, UsedRangeCountsCellsBlanksAndFormattedRows)
{
    const ReadResult result = readSheet({
        numberCell(0, 0, 1), labelCell(2, 1, "x"),
        record(0x0201, Body().u16(4).u16(3).u16(15)), // a blank with formatting, column D
        row(2, 255, 0), // a plain row of cells
        row(9, 400, 0x40), // its own height, no cells
        row(30, 255, 0), // no height, no format, no cells
    });
    ASSERT_TRUE(result.ok()) << result.error.message;
    EXPECT_EQ(result.sheet->rowCount, 10);
    EXPECT_EQ(result.sheet->columnCount, 4);
    EXPECT_EQ(result.sheet->cells.size(), 2u); // the blank holds no value
}

TEST(SheetLayout, EmptySheetAndRowsWithoutCells)
{
    const ReadResult empty = readSheet({});
    ASSERT_TRUE(empty.ok()) << empty.error.message;
    EXPECT_EQ(empty.sheet->rowCount, 0);
    EXPECT_EQ(empty.sheet->columnCount, 0);
    EXPECT_TRUE(empty.sheet->cells.empty());
    EXPECT_EQ(empty.sheet->at(0, 0).kind, CellView::Kind::Empty);

    const ReadResult formattedOnly = readSheet({row(4, 255, 0x80)});
    ASSERT_TRUE(formattedOnly.ok()) << formattedOnly.error.message;
    EXPECT_EQ(formattedOnly.sheet->rowCount, 5);
    EXPECT_EQ(formattedOnly.sheet->columnCount, 0);
}

TEST(SheetLayout, FarCellStaysSparse)
{
    const ReadResult result = readSheet({
        record(0x0200, Body().u32(0).u32(65536).u16(0).u16(256).u16(0)), // claims the whole sheet
        numberCell(65535, 255, 7),
    });
    ASSERT_TRUE(result.ok()) << result.error.message;
    const Sheet &sheet = *result.sheet;
    EXPECT_EQ(sheet.rowCount, 65536);
    EXPECT_EQ(sheet.columnCount, 256);
    EXPECT_EQ(sheet.cells.size(), 1u);
    EXPECT_EQ(cellText(sheet.at(65535, 255), U'.'), "7");
    EXPECT_EQ(sheet.at(65535, 254).kind, CellView::Kind::Empty);
    EXPECT_EQ(sheet.at(70000, 0).kind, CellView::Kind::Empty);
    EXPECT_EQ(sheet.rowHeights.size(), 65536u);
    EXPECT_EQ(sheet.columnWidths.size(), 256u);
}

TEST(SheetLayout, CellsPastTheLastColumnAreLeftOut)
{
    // A sheet has 256 columns; a damaged record naming column 300 adds nothing, and a COLINFO
    // over every possible column costs no more than the used ones.
    const ReadResult result = readSheet({
        // A text formula past the last column: its STRING must not land anywhere.
        record(
            0x0006,
            Body().u16(7).u16(400).u16(0).raw({0, 0, 0, 0, 0, 0, 0xFF, 0xFF}).u16(0).u32(0).u16(0)),
        record(0x0207, Body().string16("lost")),
        numberCell(1, 2, 5),
        numberCell(7, 300, 9),
        record(0x00BD, Body().u16(0).u16(255).u16(0).u32(6).u16(0).u32(10).u16(256)),
        colInfo(0, 65535, 4572),
    });
    ASSERT_TRUE(result.ok()) << result.error.message;
    const Sheet &sheet = *result.sheet;
    EXPECT_EQ(sheet.rowCount, 2);
    EXPECT_EQ(sheet.columnCount, 256);
    EXPECT_EQ(sheet.cells.size(), 2u);
    EXPECT_EQ(sheet.columnWidths, std::vector<int>(256, 125));
    EXPECT_EQ(cellText(sheet.at(1, 2), U'.'), "5");
}

TEST(SheetLayout, SizesInPixelsScaledByZoom)
{
    struct Case
    {
        const char *name;
        std::vector<Bytes> extra;
        int zoom;
        int defaultRow, defaultColumn;
        std::vector<int> rows, columns;
    };
    const std::vector<Bytes> sized = {
        record(0x0225, Body().u16(0).u16(300)), // default row 15 pt
        record(0x0055, Body().u16(10)), // default column 10 characters
        colInfo(0, 0, 4572), // 4 cm
        colInfo(2, 300, 2340, 0x01), // hidden, and past the last column
        row(0, 567, 0x40), // 1 cm
        row(1, 198, 0x20), // hidden
        row(2, 0x8000 | 500, 0), // flagged as default height
        numberCell(3, 3, 1),
    };
    const auto with = [&](std::vector<Bytes> more) {
        std::vector<Bytes> records = sized;
        records.insert(records.end(), more.begin(), more.end());
        return records;
    };
    const Case cases[] = {
        {"unzoomed", sized, 100, 20, 80, {38, 0, 20, 20}, {125, 80, 0, 0}},
        {"scl_150",
         with({record(0x00A0, Body().u16(3).u16(2))}),
         150,
         30,
         120,
         {57, 0, 30, 30},
         {188, 120, 0, 0}},
        {"window2_zoom_without_scl",
         with({record(0x023E,
                      Body().u16(0x06B6).u16(0).u16(0).u16(64).u16(0).u16(0).u16(75).u32(0))}),
         75,
         15,
         60,
         {29, 0, 15, 15},
         {94, 60, 0, 0}},
        {"standard_width_wins",
         with({record(0x0099, Body().u16(2340))}),
         100,
         20,
         64,
         {38, 0, 20, 20},
         {125, 64, 0, 0}},
        {"zoom_clamped",
         with({record(0x00A0, Body().u16(1).u16(100))}),
         10,
         2,
         8,
         {4, 0, 2, 2},
         {13, 8, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result = readSheet(c.extra);
        ASSERT_TRUE(result.ok()) << result.error.message;
        const Sheet &sheet = *result.sheet;
        EXPECT_EQ(sheet.zoomPercent, c.zoom);
        EXPECT_EQ(sheet.defaultRowHeight, c.defaultRow);
        EXPECT_EQ(sheet.defaultColumnWidth, c.defaultColumn);
        EXPECT_EQ(sheet.rowHeights, c.rows);
        EXPECT_EQ(sheet.columnWidths, c.columns);
    }
}

TEST(SheetSizes, PixelsAsASpreadsheetShowsThem)
{
    // 12.75 pt is 17 px and 15 pt 20 px; the default 8.43 characters are 64 px; a DEFCOLWIDTH
    // of 8 characters is 61 px rounded up to 64.
    EXPECT_EQ(rowHeightPixels(255), 17);
    EXPECT_EQ(rowHeightPixels(300), 20);
    EXPECT_EQ(rowHeightPixels(0), 0);
    EXPECT_EQ(columnWidthPixels(2340), 64);
    EXPECT_EQ(columnWidthPixels(2048 + 5 * 256 / 7), 61);
    EXPECT_EQ(defaultColumnWidthPixels(8), 64);
    EXPECT_EQ(defaultColumnWidthPixels(0), 8);
    EXPECT_EQ(scaledByZoom(17, 75), 13);
    EXPECT_EQ(scaledByZoom(64, 150), 96);
}

} // namespace
} // namespace tarvel::sections
