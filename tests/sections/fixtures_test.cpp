// The committed fixtures written by real spreadsheet programs, checked against the facts in
// fixtures/EXPECTED.tsv: used range, zoom, every non-empty cell with its kind and its texts
// under both decimal separators, and the stored sizes.

#include "sections/sheet_sizes.h"
#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tarvel::sections {
namespace {

// The directory given to the build as TARVEL_FIXTURE_DIR; every fixture path and the facts table
// are built by appending "/" and a file name to it.
const std::string kFixtures = TARVEL_FIXTURE_DIR;

// Splits one table line at tabs, keeping empty fields between two tabs, so "a\t\tb" gives three
// fields.
std::vector<std::string> split(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // getline yields nothing after a final tab, so "a\tb\t" would give two fields; this adds the
    // empty third one that the line really has.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// Reverses the table's escapes: a backslash before t, n or r gives a tab, newline or carriage
// return, and before any other character gives that character, so a doubled backslash gives one
// backslash. A lone backslash at the end is kept as it is.
std::string unescape(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char c = text[++i];
        out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c);
    }
    return out;
}

// These names must match the kind column of EXPECTED.tsv exactly, since matches compares them as
// strings; "?" only appears for a value outside the enumeration.
const char *kindName(CellView::Kind kind)
{
    switch (kind) {
    case CellView::Kind::Empty:
        return "Empty";
    case CellView::Kind::Text:
        return "Text";
    case CellView::Kind::Number:
        return "Number";
    case CellView::Kind::Boolean:
        return "Boolean";
    case CellView::Kind::Error:
        return "Error";
    }
    return "?";
}

// The facts of one fixture, as listed in EXPECTED.tsv.
struct Facts
{
    // Filled from the single "sheet" line; matches reads all three with at, so a fixture without
    // that line fails with an out_of_range exception.
    std::vector<std::string> sheet; // rowCount, columnCount, zoomPercent
    // Each cell row holds row, column, kind, text under a point and text under a comma, where "*"
    // in the last field skips the comma check. Row heights hold row and stored height. Column
    // widths hold first column, last column and stored width.
    std::vector<std::vector<std::string>> cells, rowHeights, columnWidths;
    // Left empty when the table has no such line, and sizesMatch then skips that check.
    std::optional<int> defaultRowTwips, defaultColumnChars;
};

// Reads lines of the form kind, fixture file, values, tab-separated. Blank lines and lines
// starting with '#' are skipped, and so are lines of fewer than three fields. If the file cannot
// be opened, the map comes back empty.
std::map<std::string, Facts> loadFacts()
{
    std::map<std::string, Facts> facts;
    std::ifstream in(kFixtures + "/EXPECTED.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = split(line);
        if (fields.size() < 3)
            continue;
        // Creates the fixture's entry on its first mention, so a line of an unknown kind still
        // makes the fixture exist, with empty facts.
        Facts &f = facts[fields[1]];
        const std::vector<std::string> rest(fields.begin() + 2, fields.end());
        if (fields[0] == "sheet")
            f.sheet = rest;
        else if (fields[0] == "cell")
            f.cells.push_back(rest);
        else if (fields[0] == "rowheight")
            f.rowHeights.push_back(rest);
        else if (fields[0] == "colwidth")
            f.columnWidths.push_back(rest);
        else if (fields[0] == "defaultrowheight")
            f.defaultRowTwips = std::stoi(rest[0]);
        else if (fields[0] == "defcolwidth")
            f.defaultColumnChars = std::stoi(rest[0]);
    }
    return facts;
}

// Compares a read sheet with the facts; reports the first cell that differs, and any cell the
// sheet holds that the facts do not list.
::testing::AssertionResult matches(const Sheet &sheet, const Facts &facts)
{
    // The comparison is between decimal texts, so the table must write counts plainly: "379"
    // matches, but "0379" would not.
    if (std::to_string(sheet.rowCount) != facts.sheet.at(0)
        || std::to_string(sheet.columnCount) != facts.sheet.at(1)
        || std::to_string(sheet.zoomPercent) != facts.sheet.at(2))
        return ::testing::AssertionFailure()
            << "sheet is " << sheet.rowCount << " x " << sheet.columnCount << " at "
            << sheet.zoomPercent << "%, expected " << facts.sheet[0] << " x " << facts.sheet[1]
            << " at " << facts.sheet[2] << "%";
    std::set<std::pair<int, int>> listed;
    for (const auto &cell : facts.cells) {
        const int row = std::stoi(cell.at(0)), column = std::stoi(cell.at(1));
        listed.emplace(row, column);
        // Each listed cell is rendered under both separators, because a number's text depends on
        // the separator.
        const CellView actual = sheet.at(row, column);
        const std::string point = cellText(actual, U'.'), comma = cellText(actual, U',');
        const bool commaFixed = cell.at(4) != "*";
        // Returns at the first differing cell, so the cells listed after it are not checked in
        // that run.
        if (kindName(actual.kind) != cell.at(2) || point != unescape(cell.at(3))
            || (commaFixed && comma != unescape(cell.at(4))))
            return ::testing::AssertionFailure()
                << "first mismatch at row " << row << ", column " << column << ": "
                << kindName(actual.kind) << " '" << point << "' / '" << comma << "', expected "
                << cell.at(2) << " '" << cell.at(3) << "' / '" << cell.at(4) << "'";
    }
    // Second pass: only cells whose text under a point is non-empty must be listed, so cells
    // stored with an empty text need no line in the table.
    for (const PlacedCell &placed : sheet.cells) {
        if (!cellText(placed.cell, U'.').empty() && !listed.count({placed.row, placed.column}))
            return ::testing::AssertionFailure()
                << "unexpected cell at row " << placed.row << ", column " << placed.column;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sizesMatch(const Sheet &sheet, const Facts &facts)
{
    // Expected pixel sizes go through the same conversions and the same zoom scaling the reader
    // applies, so the table can hold the stored values as written in the file.
    const int zoom = sheet.zoomPercent;
    if (facts.defaultRowTwips
        && sheet.defaultRowHeight != scaledByZoom(rowHeightPixels(*facts.defaultRowTwips), zoom))
        return ::testing::AssertionFailure() << "default row height " << sheet.defaultRowHeight;
    if (facts.defaultColumnChars
        && sheet.defaultColumnWidth
            != scaledByZoom(defaultColumnWidthPixels(*facts.defaultColumnChars), zoom))
        return ::testing::AssertionFailure() << "default column width " << sheet.defaultColumnWidth;
    for (const auto &height : facts.rowHeights) {
        const int row = std::stoi(height.at(0));
        const int expected = scaledByZoom(rowHeightPixels(std::stoi(height.at(1))), zoom);
        // at throws when the table names a row the sheet's height list does not hold, which fails
        // the test.
        if (sheet.rowHeights.at(static_cast<std::size_t>(row)) != expected)
            return ::testing::AssertionFailure()
                << "row " << row << " is " << sheet.rowHeights[static_cast<std::size_t>(row)]
                << " px, expected " << expected;
    }
    for (const auto &width : facts.columnWidths) {
        const int expected = scaledByZoom(columnWidthPixels(std::stoi(width.at(2))), zoom);
        // A width line covers its columns inclusively, but only those under columnCount; a line
        // for columns 0 to 255 on a three-column sheet checks columns 0, 1 and 2.
        for (int column = std::stoi(width.at(0));
             column <= std::stoi(width.at(1)) && column < sheet.columnCount; ++column) {
            if (sheet.columnWidths.at(static_cast<std::size_t>(column)) != expected)
                return ::testing::AssertionFailure()
                    << "column " << column << " is "
                    << sheet.columnWidths[static_cast<std::size_t>(column)] << " px, expected "
                    << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

class Fixture : public ::testing::TestWithParam<std::string>
{
};

TEST_P(Fixture, ReadsAsItsWriterShowsIt)
{
    // Static, so the table is read once for all instances; fixtureNames reads it again when the
    // suite is instantiated.
    static const std::map<std::string, Facts> facts = loadFacts();
    const Facts &expected = facts.at(GetParam());
    const ReadResult result = readWorkbookFile(kFixtures + "/" + GetParam());
    // Stops here on a read error, before the sheet pointer is dereferenced.
    ASSERT_TRUE(result.ok()) << result.error.message;
    EXPECT_TRUE(matches(*result.sheet, expected));
    EXPECT_TRUE(sizesMatch(*result.sheet, expected));
}

std::vector<std::string> fixtureNames()
{
    std::vector<std::string> names;
    for (const auto &[name, facts] : loadFacts())
        names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Writers, Fixture, ::testing::ValuesIn(fixtureNames()),
                         [](const ::testing::TestParamInfo<std::string> &param) {
                             // The test name is the file name up to its first dot, so
                             // "section_table_379_lo.xls" runs as "section_table_379_lo".
                             return param.param.substr(0, param.param.find('.'));
                         });

TEST(Fixture, AllListed)
{
    // A guard against a fixtures table that silently failed to load.
    EXPECT_GE(fixtureNames().size(), 10u);
}

TEST(SectionTable, FamiliesBeginWhereThePickersLookForThem)
{
    const ReadResult result = readWorkbookFile(kFixtures + "/section_table_379_lo.xls");
    ASSERT_TRUE(result.ok()) << result.error.message;
    const Sheet &sheet = *result.sheet;
    EXPECT_EQ(sheet.rowCount, 379);
    const std::pair<int, const char *> starts[]
        = {{0, "HEA"}, {24, "HEB"}, {48, "IPE"}, {67, "SHS"}, {215, "RHS"}, {378, "RHS"}};
    for (const auto &[row, family] : starts)
        EXPECT_EQ(cellText(sheet.at(row, 0), U'.').rfind(family, 0), 0u) << "row " << row;
}

} // namespace
} // namespace tarvel::sections
