/*
 * Checks formatForDisplay against a table of doubles, each paired with a decimal separator and the
 * exact UTF-16 text expected. The table pins down three things: at most fifteen significant
 * digits, no trailing zeros, and exponent form with an upper-case E once the rounded value reaches
 * 1E15.
 */
#include "calculation/display_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvel::calculation {
namespace {

TEST(DisplayFormatTest, GeneralFormatWithFifteenSignificantDigits)
{
    struct Row
    {
        double value;
        char16_t separator;
        std::u16string shown;
    };
    // The row 999999999999999.9 shows the boundary: rounded to fifteen digits it becomes
    // 1000000000000000, which has sixteen digits, so it is shown as 1E15 although the value is
    // below 1e15.
    const Row rows[] = {
        {0, u'.', u"0"},
        {2, u'.', u"2"},
        {2.1, u'.', u"2.1"},
        {2.11, u',', u"2,11"},
        {1.1, u'.', u"1.1"}, // not 1.10000000000000009
        {0.05, u',', u"0,05"},
        {1234.56, u'.', u"1234.56"},
        {100000000000000, u'.', u"100000000000000"},
        {123456789012345.6, u'.', u"123456789012346"},
        {999999999999999.9, u'.', u"1E15"}, // rounds up into exponent form
        {1e15, u'.', u"1E15"},
        {1.5e15, u',', u"1,5E15"},
        {2.68e154, u'.', u"2.68E154"},
        {std::numeric_limits<double>::max(), u'.', u"1.79769313486232E308"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatForDisplay(row.value, row.separator), row.shown) << row.value;
}

} // namespace
} // namespace tarvel::calculation
