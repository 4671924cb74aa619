/*
 * Checks readNumber on a table of UTF-16 texts, each with a separator, an expected status and, for
 * Number, the exact double including the sign of zero. The rows pin the accepted syntax: ASCII
 * spaces only around the number, one optional sign, digits with at most one separator matching the
 * given one, and an optional e or E exponent with its own optional sign and at least one digit.
 * They also fix range handling: values above the largest double give Overflow, values too small
 * give zero with the input's sign, and very long digit runs or exponents still read correctly.
 */
#include "calculation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarvel::calculation {
namespace {

using Status = NumberReading::Status;

// value defaults to 0 and is compared only for Number rows, so the other rows omit it.
struct ReadingCase
{
    const char *name;
    std::u16string text;
    char16_t separator;
    Status status;
    double value = 0;
};

void PrintTo(const ReadingCase &c, std::ostream *os)
{
    *os << c.name;
}

class NumberTextTest : public testing::TestWithParam<ReadingCase>
{
};

// EXPECT_EQ treats -0.0 and 0 as equal, so the sign is compared separately with signbit;
// NegativeZero and TooSmallNegativeIsNegativeZero depend on that.
TEST_P(NumberTextTest, ReadsTheTextAsTheStoredDouble)
{
    const ReadingCase &c = GetParam();
    const NumberReading reading = readNumber(c.text, c.separator);
    ASSERT_EQ(reading.status, c.status);
    if (c.status == Status::Number) {
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(std::signbit(reading.value), std::signbit(c.value));
    }
}

// The double just above 1, that is 1 + 2^-52, expected from the row whose digits lie above the
// tie.
const double kNextAfterOne = std::nextafter(1.0, 2.0);

// The whole text is weighed as one number. A zero with an exponent of twelve nines is still 0, and
// 5000 zeros after the point followed by e5003 give 100. Three thousand threes give the same
// double as 10.0/3.0, while a 1 followed by 400 zeros is Overflow. An exponent longer than any
// integer type still gives Overflow rather than NotANumber. Tabs, no-break spaces, non-ASCII
// digits, hexadecimal, inf and nan are all NotANumber.
INSTANTIATE_TEST_SUITE_P(
    Syntax, NumberTextTest,
    testing::Values(
        ReadingCase {"Plain", u"600", u'.', Status::Number, 600},
        ReadingCase {"SpacesAround", u"  600  ", u'.', Status::Number, 600},
        ReadingCase {"PlusSign", u"+600", u'.', Status::Number, 600},
        ReadingCase {"MinusAfterSpaces", u"  -600", u'.', Status::Number, -600},
        ReadingCase {"UpperExponent", u"6E2", u'.', Status::Number, 600},
        ReadingCase {"LowerExponent", u"6e2", u'.', Status::Number, 600},
        ReadingCase {"SignedExponent", u"6e-2 ", u'.', Status::Number, 0.06},
        ReadingCase {"PlusExponent", u"6E+2", u'.', Status::Number, 600},
        ReadingCase {"PointUnderPoint", u"600.5", u'.', Status::Number, 600.5},
        ReadingCase {"CommaUnderComma", u"600,5", u',', Status::Number, 600.5},
        ReadingCase {"SeparatorFirst", u"+.5", u'.', Status::Number, 0.5},
        ReadingCase {"SeparatorLast", u"5.", u'.', Status::Number, 5},
        ReadingCase {"SeparatorBeforeExponent", u"5,e1", u',', Status::Number, 50},
        ReadingCase {"NegativeZero", u"-0", u'.', Status::Number, -0.0},
        ReadingCase {"ZeroWithHugeExponent", u"0e999999999999", u'.', Status::Number, 0},
        ReadingCase {"LargestDouble", u"1.7976931348623157e308", u'.', Status::Number,
                     std::numeric_limits<double>::max()},
        ReadingCase {"SmallestDenormal", u"4.9406564584124654E-324", u'.', Status::Number,
                     std::numeric_limits<double>::denorm_min()},
        ReadingCase {"TooSmallIsZero", u"1e-400", u'.', Status::Number, 0},
        ReadingCase {"TooSmallNegativeIsNegativeZero", u"-1e-400", u'.', Status::Number, -0.0},
        ReadingCase {"HugeNegativeExponentIsZero", u"1e-999999999999", u'.', Status::Number, 0},
        ReadingCase {"TooLarge", u"1e400", u'.', Status::Overflow},
        ReadingCase {"TooLargeNegative", u"-1E400", u'.', Status::Overflow},
        ReadingCase {"JustAboveLargestDouble", u"1.7976931348623159e308", u'.', Status::Overflow},
        ReadingCase {"HugeExponent", u"1e999999999999", u'.', Status::Overflow},
        ReadingCase {"ExponentLongerThanAnyInteger", u"1e" + std::u16string(40, u'9'), u'.',
                     Status::Overflow},
        ReadingCase {"LongRunOfDigitsTooLarge", u"1" + std::u16string(400, u'0'), u'.',
                     Status::Overflow},
        ReadingCase {"LongRunOfZerosBeforeADigit", u"0." + std::u16string(500, u'0') + u"7", u'.',
                     Status::Number, 0},
        ReadingCase {"LongRunOfZerosThenAnExponent", u"0." + std::u16string(5000, u'0') + u"1e5003",
                     u'.', Status::Number, 100},
        ReadingCase {"LongRunOfDigits", u"3." + std::u16string(3000, u'3'), u'.', Status::Number,
                     10.0 / 3.0},
        // 1 + 2^-53 + 2^-70 first rounds to the extended 1 + 2^-53, a tie that goes
        // to the even double 1; read directly as a double it would be 1 + 2^-52.
        ReadingCase {"FormedInExtendedPrecision",
                     u"1.0000000000000001110231494954629083427022351315827108919620513"
                     u"916015625",
                     u'.', Status::Number, 1.0},
        ReadingCase {"FormedInExtendedPrecisionAboveTheTie",
                     u"1.00000000000000011123914289701275492916465736925601959228515625", u'.',
                     Status::Number, kNextAfterOne},
        ReadingCase {"Empty", u"", u'.', Status::NotANumber},
        ReadingCase {"LoneSpace", u" ", u'.', Status::NotANumber},
        ReadingCase {"LeadingTab", u"\t600", u'.', Status::NotANumber},
        ReadingCase {"TrailingTab", u"600\t", u'.', Status::NotANumber},
        ReadingCase {"NoBreakSpace", u"\u00a0600", u'.', Status::NotANumber},
        ReadingCase {"SpaceInsideDigits", u"1 000", u'.', Status::NotANumber},
        ReadingCase {"SpaceAfterSign", u"- 5", u'.', Status::NotANumber},
        ReadingCase {"CommaUnderPoint", u"1,5", u'.', Status::NotANumber},
        ReadingCase {"PointUnderComma", u"600.5", u',', Status::NotANumber},
        ReadingCase {"GroupingSeparator", u"1,000.5", u'.', Status::NotANumber},
        ReadingCase {"TwoSeparators", u"1..5", u'.', Status::NotANumber},
        ReadingCase {"SeparatorOnly", u".", u'.', Status::NotANumber},
        ReadingCase {"SignOnly", u"-", u'.', Status::NotANumber},
        ReadingCase {"TwoSigns", u"+-5", u'.', Status::NotANumber},
        ReadingCase {"ExponentWithoutMantissa", u"e5", u'.', Status::NotANumber},
        ReadingCase {"ExponentWithoutDigits", u"5e", u'.', Status::NotANumber},
        ReadingCase {"ExponentSignWithoutDigits", u"5e+", u'.', Status::NotANumber},
        ReadingCase {"SeparatorInExponent", u"5e1.5", u'.', Status::NotANumber},
        ReadingCase {"Letters", u"abc", u'.', Status::NotANumber},
        ReadingCase {"ArabicIndicDigits", u"\u0661\u0662", u'.', Status::NotANumber},
        ReadingCase {"FullwidthDigit", u"\uff16", u'.', Status::NotANumber},
        ReadingCase {"HexadecimalForm", u"0x10", u'.', Status::NotANumber},
        ReadingCase {"Infinity", u"inf", u'.', Status::NotANumber},
        ReadingCase {"NotANumberWord", u"nan", u'.', Status::NotANumber}),
    [](const testing::TestParamInfo<ReadingCase> &row) { return std::string(row.param.name); });

} // namespace
} // namespace tarvel::calculation
