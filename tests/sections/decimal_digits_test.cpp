// The shortcut to a number's 15 significant digits, checked against the long way (rounding the
// binary value to 15 digits) over many random doubles and over the awkward ones, and the
// General texts made from it against General written the long way, under both separators.

#include "sections/decimal_digits.h"
#include "sections/number_format.h"
#include "sections/utf8.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tarvel::sections {
namespace {

// General as it is written from the 15-digit rounding alone, without any shortcut: the first
// digit's power decides between plain digits and the exponent form.
std::string generalTheLongWay(double value, char32_t separator)
{
    if (std::isnan(value))
        return "#NUM!";
    if (std::isinf(value))
        return value > 0 ? "#NUM!" : "-#NUM!";
    const DecimalDigits decimal = roundedSignificantDigits(value);
    const std::string digits(decimal.view());
    if (digits.empty())
        return "0";
    std::string point;
    appendUtf8(point, separator);
    std::string out = value < 0 ? "-" : "";
    const int power = decimal.exponent - 1;
    if (power >= 15 || power < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += point + digits.substr(1);
        const std::string exponent = std::to_string(std::abs(power));
        return out + (power < 0 ? "E-" : "E+") + (exponent.size() < 2 ? "0" : "") + exponent;
    }
    if (decimal.exponent <= 0)
        return out + "0" + point + std::string(static_cast<std::size_t>(-decimal.exponent), '0')
            + digits;
    const auto integerDigits = static_cast<std::size_t>(decimal.exponent);
    std::string integer = digits.substr(0, integerDigits);
    integer.resize(integerDigits, '0');
    out += integer;
    if (digits.size() > integerDigits)
        out += point + digits.substr(integerDigits);
    return out;
}

std::string shown(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// Both ways give the same digits and the same General texts. Reports the first few
// differences only, so that a broken shortcut does not flood the log.
class AgreementCheck
{
public:
    void check(double value)
    {
        const DecimalDigits quick = significantDigits(value);
        const DecimalDigits rounded = roundedSignificantDigits(value);
        if (quick.view() != rounded.view() || quick.exponent != rounded.exponent)
            report(value,
                   "digits " + std::string(quick.view()) + "e" + std::to_string(quick.exponent)
                       + " instead of " + std::string(rounded.view()) + "e"
                       + std::to_string(rounded.exponent));
        for (const char32_t separator : {U'.', U','}) {
            const std::string text = formatGeneral(value, separator);
            const std::string expected = generalTheLongWay(value, separator);
            if (text != expected)
                report(value, "\"" + text + "\" instead of \"" + expected + "\"");
        }
    }

private:
    void report(double value, const std::string &what)
    {
        if (++m_failures <= 10)
            ADD_FAILURE() << shown(value) << ": " << what;
    }

    int m_failures = 0;
};

// A decimal typed by hand: up to 15 significant digits and up to 19 decimals, as its text.
std::string randomShortDecimal(std::mt19937_64 &random)
{
    const int digits = std::uniform_int_distribution<int>(1, 15)(random);
    std::uint64_t limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    const std::uint64_t integer
        = std::uniform_int_distribution<std::uint64_t>(1, limit - 1)(random);
    const int decimals = std::uniform_int_distribution<int>(0, 19)(random);
    std::string text = std::to_string(integer);
    if (decimals > 0) {
        if (static_cast<int>(text.size()) <= decimals)
            text.insert(0, static_cast<std::size_t>(decimals) - text.size() + 1, '0');
        text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (random() & 1) != 0 ? "-" + text : text;
}

double parsed(const std::string &text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(SignificantDigits, ShortcutAgreesOnRandomBitPatterns)
{
    std::mt19937_64 random(20261212);
    AgreementCheck agreement;
    // Every kind of double, then those whose exponent lies in and around the shortcut's range.
    for (int i = 0; i < 100000; ++i)
        agreement.check(std::bit_cast<double>(random()));
    std::uniform_int_distribution<int> binaryExponent(-20, 52);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t mantissa = random() >> 12;
        const auto exponent = static_cast<std::uint64_t>(binaryExponent(random) + 1023);
        agreement.check(std::bit_cast<double>(exponent << 52 | mantissa | (random() & 1) << 63));
    }
}

TEST(SignificantDigits, ShortcutAgreesOnShortDecimalsAndTheirNeighbours)
{
    std::mt19937_64 random(1212);
    AgreementCheck agreement;
    for (int i = 0; i < 100000; ++i) {
        const double value = parsed(randomShortDecimal(random));
        agreement.check(value);
        // One and two units in the last place away: 16 or 17 digits, whose 15-digit rounding
        // is mostly the short decimal again.
        double up = value, down = value;
        for (int step = 0; step < 2; ++step) {
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            agreement.check(up);
            agreement.check(down);
        }
    }
    // Results of arithmetic on typed numbers: sums, products and quotients.
    for (int i = 0; i < 50000; ++i) {
        const double a = parsed(randomShortDecimal(random));
        const double b = parsed(randomShortDecimal(random));
        agreement.check(a + b);
        agreement.check(a * b);
        agreement.check(a / b);
    }
}

TEST(SignificantDigits, ShortcutTakesEveryShortDecimalInItsRange)
{
    // The shortcut's purpose: every decimal of at most 15 digits from 1E-5 up to below 1E15
    // goes through it, with its digits as typed and without trailing zeros.
    std::mt19937_64 random(15);
    int taken = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text = randomShortDecimal(random);
        if (text[0] == '-')
            text.erase(0, 1);
        const double value = parsed(text);
        if (!(value >= 1e-5 && value < 1e15))
            continue;
        ShortDecimal decimal;
        ASSERT_TRUE(shortDecimal(value, decimal)) << text;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
        std::string rebuilt = std::to_string(decimal.whole);
        if (decimal.decimals > 0) {
            std::string fraction = std::to_string(decimal.fraction);
            fraction.insert(0, static_cast<std::size_t>(decimal.decimals) - fraction.size(), '0');
            rebuilt += "." + fraction;
        }
        const std::size_t start = text.find_first_not_of('0');
        const std::string typed = text[start] == '.' ? text.substr(start - 1) : text.substr(start);
        ASSERT_EQ(rebuilt, typed);
        ++taken;
    }
    EXPECT_GT(taken, 100000);
}

TEST(SignificantDigits, AwkwardValuesAgreeAndShowAsASpreadsheetShowsThem)
{
    struct Row
    {
        const char *name;
        double value;
        const char *text; // under a decimal point; only the agreement is checked for nullptr
    };
    const double largest = std::numeric_limits<double>::max();
    const Row rows[] = {
        {"binary_noise_of_a_sum", 0.1 + 0.2, "0.3"},
        {"one_unit_above_one", std::nextafter(1.0, 2.0), "1"},
        {"one_unit_below_one", std::nextafter(1.0, 0.0), "1"},
        {"sixteen_digits_round", 123456789012345.6, "123456789012346"},
        {"half_at_the_sixteenth_digit", 100000000000000.5, nullptr},
        {"half_at_the_sixteenth_digit_odd", 100000000000001.5, nullptr},
        {"below_the_exponent_form", 999999999999999, "999999999999999"},
        {"rounds_into_the_exponent_form", 9.999999999999995e14, "1E+15"},
        {"exponent_form_from_1e15", 1e15, "1E+15"},
        {"one_unit_below_1e15", std::nextafter(1e15, 0.0), "1E+15"},
        {"smallest_plain", 1e-5, "0.00001"},
        {"one_unit_below_1e_5_rounds_up", std::nextafter(1e-5, 0.0), "0.00001"},
        {"fifteen_digits_below_1e_5", 9.99999999999999e-6, "9.99999999999999E-06"},
        {"fifteen_digits_above_1e_5", 1.00000000000001e-5, "0.0000100000000000001"},
        {"decimal_half_held_below_it", 2.675, "2.675"},
        {"binary_half", 0.125, "0.125"},
        {"negative_zero", -0.0, "0"},
        {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {"largest_subnormal", std::nextafter(std::numeric_limits<double>::min(), 0.0),
         "2.2250738585072E-308"},
        {"smallest_normal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {"largest", largest, "1.79769313486232E+308"},
        {"negative_largest", -largest, "-1.79769313486232E+308"},
        {"two_to_the_53", 9007199254740992.0, "9.00719925474099E+15"},
        {"whole_with_trailing_zeros", 120000, "120000"},
        {"negative_short_decimal", -7.25, "-7.25"},
        {"nineteen_decimals", 0.0000123456789012345, "0.0000123456789012345"},
    };
    AgreementCheck agreement;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        agreement.check(row.value);
        if (row.text != nullptr) {
            EXPECT_EQ(formatGeneral(row.value, U'.'), row.text);
        }
    }
}

} // namespace
} // namespace tarvel::sections
