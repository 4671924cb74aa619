// Cell texts: numbers under General and under the formats we render, booleans, errors, texts.

#include "sections/sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvel::sections {
namespace {

// One rendering case: a number, its format code, and the text expected under each of the two
// decimal separators the test passes to cellText.
struct NumberCase
{
    const char *name;
    double value;
    const char *format;
    const char *point; // shown with a decimal point
    const char *comma; // shown with a decimal comma
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing case is reported by its name
// instead of the struct's raw bytes.
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.name;
}

class NumberText : public ::testing::TestWithParam<NumberCase>
{
};

// Both runs render the same cell, so each row shows which characters follow the separator: in the
// grouping rows the comma run also swaps the group separator, so 1234567.891 under "#,##0.00"
// gives "1,234,567.89" with a point and "1 234 567,89" with a comma, the gaps being no-break
// spaces.
TEST_P(NumberText, RendersAsASpreadsheetShowsIt)
{
    const NumberCase &c = GetParam();
    // Only kind, number and format are set; every other field keeps CellView's default.
    CellView cell;
    cell.kind = CellView::Kind::Number;
    cell.number = c.value;
    cell.format = c.format;
    EXPECT_EQ(cellText(cell, U'.'), c.point);
    EXPECT_EQ(cellText(cell, U','), c.comma);
}

// The no-break space that the comma rows expect between digit groups, joined into their literals
// by string-literal concatenation.
#define NBSP "\u00A0"

// General shows at most 15 significant digits and no grouping, so 0.1 + 0.2 reads 0.3 and 2/3
// stops at 0.666666666666667, while rounding 999999999999999.9 to 15 digits carries into 1E+15.
// 0.00001 stays plain but 0.0000015 takes an exponent, -0.0 loses its sign, NaN shows #NUM!, and
// date, text, fraction, conditional and elapsed-time codes fall back to General.
INSTANTIATE_TEST_SUITE_P(
    General, NumberText,
    ::testing::Values(NumberCase {"half", 33.5, "General", "33.5", "33,5"},
                      NumberCase {"whole_number", 120, "General", "120", "120"},
                      NumberCase {"negative", -7.25, "General", "-7.25", "-7,25"},
                      NumberCase {"zero", 0, "General", "0", "0"},
                      NumberCase {"negative_zero", -0.0, "General", "0", "0"},
                      NumberCase {"sum_with_binary_noise", 0.1 + 0.2, "General", "0.3", "0,3"},
                      NumberCase {"fifteen_digits", 2.0 / 3.0, "General", "0.666666666666667",
                                  "0,666666666666667"},
                      NumberCase {"fifteen_digit_integer", 123456789012345, "General",
                                  "123456789012345", "123456789012345"},
                      NumberCase {"no_grouping", 1234567.5, "General", "1234567.5", "1234567,5"},
                      NumberCase {"rounds_up_into_exponent", 999999999999999.9, "General", "1E+15",
                                  "1E+15"},
                      NumberCase {"large", 1.5e20, "General", "1.5E+20", "1,5E+20"},
                      NumberCase {"large_rounded", 123456789012345678.0, "General",
                                  "1.23456789012346E+17", "1,23456789012346E+17"},
                      NumberCase {"smallest_plain", 0.00001, "General", "0.00001", "0,00001"},
                      NumberCase {"small", 0.0000015, "General", "1.5E-06", "1,5E-06"},
                      NumberCase {"tiny_negative", -1e-300, "General", "-1E-300", "-1E-300"},
                      NumberCase {"general_in_capitals", -7.25, "GENERAL", "-7.25", "-7,25"},
                      NumberCase {"unknown_format_falls_back", 33.5, "m/d/yyyy", "33.5", "33,5"},
                      NumberCase {"text_format_falls_back", 33.5, "@", "33.5", "33,5"},
                      NumberCase {"fraction_falls_back", 1.5, "# ?/?", "1.5", "1,5"},
                      NumberCase {"condition_falls_back", 1.5, "[<0]0.00;0", "1.5", "1,5"},
                      NumberCase {"elapsed_time_falls_back", 1.5, "[h]:mm", "1.5", "1,5"},
                      NumberCase {"not_a_number", std::numeric_limits<double>::quiet_NaN(),
                                  "General", "#NUM!", "#NUM!"}));

// Halves round away from zero on the decimal value, so 2.675 gives 2.68 although its double lies
// just below, and a negative that rounds to zero drops its sign. A trailing comma divides by 1000
// (1234567 gives 1234.6), semicolons split positive, negative and zero sections, brackets carry
// colours and currency, quoted text is kept, _) pads one space, and a percent whose scaled value
// would pass the double range falls back to General.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberText,
    ::testing::Values(
        NumberCase {"two_decimals", 33.5, "0.00", "33.50", "33,50"},
        NumberCase {"seven_characters_not_general", 2.5, "0.00000", "2.50000", "2,50000"},
        NumberCase {"half_rounds_away_from_zero", 0.125, "0.00", "0.13", "0,13"},
        NumberCase {"decimal_half_not_binary", 2.675, "0.00", "2.68", "2,68"},
        NumberCase {"negative_half", -2.5, "0", "-3", "-3"},
        NumberCase {"rounds_to_zero_without_sign", -0.001, "0.00", "0.00", "0,00"},
        NumberCase {"no_integer_digit", 0.5, "#.00", ".50", ",50"},
        NumberCase {"optional_decimals", 1.5, "0.0#", "1.5", "1,5"},
        NumberCase {"optional_decimals_used", 1.25, "0.0#", "1.25", "1,25"},
        NumberCase {"grouping", 1234567.891, "#,##0.00", "1,234,567.89",
                    "1" NBSP "234" NBSP "567,89"},
        NumberCase {"grouping_small", 999.5, "#,##0", "1,000", "1" NBSP "000"},
        NumberCase {"thousands_scale", 1234567, "0.0,", "1234.6", "1234,6"},
        NumberCase {"percent", 0.256, "0%", "26%", "26%"},
        NumberCase {"percent_decimals", 0.12345, "0.00%", "12.35%", "12,35%"},
        NumberCase {"scientific", 12345, "0.00E+00", "1.23E+04", "1,23E+04"},
        NumberCase {"scientific_small", 0.000123, "0.00E+00", "1.23E-04", "1,23E-04"},
        NumberCase {"scientific_carry", 9.999, "0.00E+00", "1.00E+01", "1,00E+01"},
        NumberCase {"scientific_zero", 0, "0.00E+00", "0.00E+00", "0,00E+00"},
        NumberCase {"engineering", 12345, "##0.0E+0", "12.3E+3", "12,3E+3"},
        NumberCase {"scientific_smallest_double", 5e-324, "0.0E+00", "4.9E-324", "4,9E-324"},
        NumberCase {"scientific_largest_double", 1.7976931348623157e308, "0.00E+0", "1.80E+308",
                    "1,80E+308"},
        NumberCase {"percent_past_double_range", 1e307, "0%", "1E+307", "1E+307"},
        NumberCase {"negative_section", -1234.5, "#,##0;[Red]-#,##0", "-1,235", "-1" NBSP "235"},
        NumberCase {"parenthesised_negative", -5, "0.00;(0.00)", "(5.00)", "(5,00)"},
        NumberCase {"colour_beginning_like_a_time", 2, "[Magenta]0.00", "2.00", "2,00"},
        NumberCase {"zero_section", 0, "0.00;-0.00;\"nil\"", "nil", "nil"},
        NumberCase {"quoted_suffix", 2.5, "0.0 \"kg\"", "2.5 kg", "2,5 kg"},
        NumberCase {"currency_prefix", -3, "[$€-407]#,##0.00", "-€3.00", "-€3,00"},
        NumberCase {"padding_underscore", 7, "0_)", "7 ", "7 "},
        NumberCase {"general_with_text", 4, "General\" pcs\"", "4 pcs", "4 pcs"}));

// Non-number kinds ignore format and separator: text comes back as stored even under a number
// format, booleans read TRUE or FALSE, error codes map to their error texts, and an Empty cell
// reads empty even with a number set.
TEST(CellText, TextBooleansAndErrors)
{
    struct Row
    {
        CellView cell;
        const char *text;
    };
    // Builds a cell of the given kind and lets the generic fill lambda set its value fields, so
    // each row stays a single expression.
    const auto make = [](CellView::Kind kind, auto fill) {
        CellView cell;
        cell.kind = kind;
        fill(cell);
        return cell;
    };
    const Row rows[] = {
        {make(CellView::Kind::Text, [](CellView &c) { c.text = "line one\r\nline two"; }),
         "line one\r\nline two"},
        {make(CellView::Kind::Text,
              [](CellView &c) {
                  c.text = "1.5";
                  c.format = "0.00";
              }),
         "1.5"},
        {make(CellView::Kind::Boolean, [](CellView &c) { c.boolean = true; }), "TRUE"},
        {make(CellView::Kind::Boolean, [](CellView &c) { c.boolean = false; }), "FALSE"},
        {make(CellView::Kind::Error, [](CellView &c) { c.error = 0x07; }), "#DIV/0!"},
        {make(CellView::Kind::Error, [](CellView &c) { c.error = 0x2A; }), "#N/A"},
        {make(CellView::Kind::Error, [](CellView &c) { c.error = 0x1D; }), "#NAME?"},
        {make(CellView::Kind::Empty, [](CellView &c) { c.number = 5; }), ""},
    };
    // The enum is cast to int so that the failure message can print the kind.
    for (const Row &row : rows)
        EXPECT_EQ(cellText(row.cell, U','), row.text) << "kind " << int(row.cell.kind);
}

} // namespace
} // namespace tarvel::sections
