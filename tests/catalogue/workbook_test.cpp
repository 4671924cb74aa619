#include "calculation/effective_length.h"
#include "catalogue/catalogue.h"
#include "sections/sheet.h"
#include "sections/workbook_reader.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tarvel::catalogue {
namespace {

std::u16string toUtf16(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Messages of the calculation are Bulgarian or ASCII; enough of them shows for a failure report.
std::string toNarrow(const std::u16string &text)
{
    std::string narrow;
    for (const char16_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

std::string withSeparator(std::string text, char separator)
{
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// The committed workbook as the program reads it, beside the committed catalogue.
class CommittedWorkbook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto text = test::readText(test::dataPath("catalogue.csv"));
        ASSERT_TRUE(text.has_value());
        CatalogueResult parsed = parseCatalogueCsv(*text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        catalogue = std::move(parsed.rows);

        sections::ReadResult read
            = sections::readWorkbookFile(test::dataPath("database.xls").string());
        ASSERT_TRUE(read.ok()) << read.error.message;
        sheet = std::move(*read.sheet);
    }

    std::vector<CatalogueRow> catalogue;
    sections::Sheet sheet;
};

TEST_F(CommittedWorkbook, HoldsTheCatalogueWithoutAHeaderRow)
{
    ASSERT_EQ(sheet.rowCount, catalogueRowCount);
    ASSERT_EQ(sheet.columnCount, 3);
    // The longest designation, SHS 500x500x12.5, is 107 px wide in the grids' bold 8 pt Tahoma.
    ASSERT_EQ(sheet.columnWidths.size(), 3u);
    EXPECT_GE(sheet.columnWidths[0], 112);
    for (int row = 0; row < catalogueRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(sheet.at(row, 0).kind, sections::CellView::Kind::Text);
        for (const int column : {1, 2}) {
            const sections::CellView cell = sheet.at(row, column);
            ASSERT_EQ(cell.kind, sections::CellView::Kind::Number) << "column " << column;
            EXPECT_EQ(cell.format, "General") << "column " << column;
        }
    }
}

// Every cell shows its catalogue text, the values with the locale's separator; the first
// mismatching cell is reported.
TEST_F(CommittedWorkbook, ShowsTheCatalogueTextsUnderEitherSeparator)
{
    for (const char separator : {'.', ','}) {
        for (int row = 0; row < catalogueRowCount; ++row) {
            const CatalogueRow &expected = catalogue[static_cast<std::size_t>(row)];
            const std::string texts[]
                = {expected.designation, withSeparator(expected.jx, separator),
                   withSeparator(expected.jy, separator)};
            for (int column = 0; column < 3; ++column) {
                const std::string shown
                    = sections::cellText(sheet.at(row, column), static_cast<char32_t>(separator));
                ASSERT_EQ(shown, texts[column]) << "row " << row << ", column " << column
                                                << ", separator '" << separator << "'";
            }
        }
    }
}

// Every Jx and Jy text, picked into the column's J field, is read by the calculation as a number
// under the separator it was shown with; a text holding a fraction is no number under the other.
TEST_F(CommittedWorkbook, ValuesAreNumbersToTheCalculation)
{
    using namespace calculation;
    const auto press = [](const std::string &jc, char separator) {
        const FieldTexts texts {u"600", u"300", u"400", u"1000", u"1000", toUtf16(jc)};
        return CalculateEffectiveLength(FrameCase::OneBeam, BaseCondition::Fixed, texts,
                                        static_cast<char16_t>(separator));
    };
    for (const char separator : {'.', ','}) {
        const char other = separator == '.' ? ',' : '.';
        for (int row = 0; row < catalogueRowCount; ++row) {
            for (const int column : {1, 2}) {
                const std::string shown
                    = sections::cellText(sheet.at(row, column), static_cast<char32_t>(separator));
                const Outcome outcome = press(shown, separator);
                ASSERT_EQ(outcome.kind, Outcome::Kind::Result)
                    << "row " << row << ", column " << column << ", separator '" << separator
                    << "': '" << shown << "' gives " << toNarrow(outcome.text);
                if (shown.find(separator) != std::string::npos) {
                    const Outcome wrong = press(shown, other);
                    ASSERT_EQ(wrong.kind, Outcome::Kind::Error) << "'" << shown << "'";
                    EXPECT_EQ(wrong.error, ErrorKind::ConvertError) << "'" << shown << "'";
                }
            }
        }
    }
}

} // namespace
} // namespace tarvel::catalogue
