#include "sections/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarvel::sections {

namespace {

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[]
    = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decades that the shortcut may meet, 1E-6 first: their lower bounds as doubles.
constexpr int kLowestDecade = -6;
constexpr double kDecades[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,
                               1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// 10^decimals as a signed integer, for the whole part's share of a scaled decimal; up to 10^18.
std::int64_t wholeScale(int decimals)
{
    return static_cast<std::int64_t>(kIntegerPowersOfTen[decimals]);
}

// The places tried one by one before all fifteen digits are worked out.
constexpr int kFewDecimals = 4;

// A double's 52 stored bits of mantissa, and 2^52: from there up to 2^53 the doubles are
// exactly the integers, held in those bits.
constexpr std::uint64_t kMantissaBits = (std::uint64_t {1} << 52) - 1;
constexpr double kTwoTo52 = 4503599627370496.0;

enum class Scaled { Exact, Inexact, TooLong };

// Whether value is the double nearest to a decimal of at most 15 digits with the given number
// of decimals, which comes back as an integer in scaled: value times 10^decimals, rounded.
// The product's own rounding error is under a quarter unit here, too small to miss such a
// decimal. Both operands of the division are exact, so its correctly rounded quotient is the
// double nearest to the decimal.
Scaled scaleExactly(double value, int decimals, std::int64_t &scaled)
{
    const double power = kExactPowersOfTen[decimals];
    const double product = value * power;
    if (!(product < 1e15))
        return Scaled::TooLong;
    // Adding 2^52 rounds the product to an integer, which then lies in the mantissa's bits.
    const double shifted = product + kTwoTo52;
    const double rounded = shifted - kTwoTo52;
    if (rounded >= 1e15)
        return Scaled::TooLong;
    scaled = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(shifted) & kMantissaBits);
    return rounded / power == value ? Scaled::Exact : Scaled::Inexact;
}

} // namespace

// The decimal found is the 15-digit rounding because the two lie within half a unit in the
// double's last place, which is less than a tenth of a unit in the 15th digit: no other 15-digit
// decimal comes as close to the double.
bool shortDecimal(double magnitude, ShortDecimal &out)
{
    if (!(magnitude >= 1e-5 && magnitude < 1e15))
        return false;
    // The whole part and whether there is more, from the bits: the value is the mantissa with
    // its leading 1 times 2^(binaryExponent - 52), and binaryExponent is below 50 here.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    const std::uint64_t mantissa = (bits & kMantissaBits) | (kMantissaBits + 1);
    std::int64_t whole = 0;
    if (binaryExponent >= 0) {
        const int shift = 52 - binaryExponent;
        whole = static_cast<std::int64_t>(mantissa >> shift);
        if ((mantissa & ((std::uint64_t {1} << shift) - 1)) == 0) {
            out = {whole, 0, 0};
            return true;
        }
    }
    // The first places that hold the decimal are the fewest it needs: no trailing zero.
    std::int64_t scaled = 0;
    for (int decimals = 1; decimals <= kFewDecimals; ++decimals) {
        const Scaled found = scaleExactly(magnitude, decimals, scaled);
        if (found == Scaled::Exact) {
            out = {whole, scaled - whole * wholeScale(decimals), decimals};
            return true;
        }
        if (found == Scaled::TooLong)
            return false;
    }
    // Longer decimals: all fifteen digits, from the decade of the first. That decade comes from
    // the binary exponent (log10 2 is nearly 1233 / 4096, close enough over this range) and one
    // step up where the value has reached the next.
    int decade = (binaryExponent * 1233) >> 12;
    if (magnitude >= kDecades[decade + 1 - kLowestDecade])
        ++decade;
    int decimals = kSignificantDigits - 1 - decade;
    if (decimals <= kFewDecimals || decimals >= static_cast<int>(std::size(kExactPowersOfTen))
        || scaleExactly(magnitude, decimals, scaled) != Scaled::Exact)
        return false;
    // A value below 1 has no whole part, and up to 19 decimals; one from 1 on has 14 at most.
    std::int64_t fraction = whole == 0 ? scaled : scaled - whole * wholeScale(decimals);
    while (fraction != 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    out = {whole, fraction, decimals};
    return true;
}

DecimalDigits significantDigits(double value)
{
    ShortDecimal decimal;
    if (!shortDecimal(std::fabs(value), decimal))
        return roundedSignificantDigits(value);
    // Whole digits and decimals side by side, then without the zeros at either end.
    char text[2 * kSignificantDigits + 8];
    const auto whole = static_cast<std::uint64_t>(decimal.whole);
    const int wholeDigits = whole != 0 ? decimalLength(whole) : 0;
    char *end = std::fill_n(text, wholeDigits + decimal.decimals, '0');
    if (whole != 0)
        writeDigitsBefore(text + wholeDigits, whole);
    if (decimal.decimals > 0)
        writeDigitsBefore(end, static_cast<std::uint64_t>(decimal.fraction));
    char *begin = text;
    while (*begin == '0')
        ++begin;
    while (end[-1] == '0')
        --end;
    DecimalDigits result;
    std::copy(begin, end, result.digits);
    result.count = static_cast<int>(end - begin);
    result.exponent = wholeDigits - static_cast<int>(begin - text);
    return result;
}

DecimalDigits roundedSignificantDigits(double value)
{
    DecimalDigits result;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value))
        return result;
    char text[64];
    // d.dddddddddddddde±x: fifteen digits, correctly rounded from the binary value.
    const char *end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    kSignificantDigits - 1)
                          .ptr;
    const std::string_view all(text, static_cast<std::size_t>(end - text));
    const std::size_t e = all.find('e');
    result.digits[0] = all[0];
    std::copy(all.begin() + 2, all.begin() + static_cast<std::ptrdiff_t>(e), result.digits + 1);
    result.count = static_cast<int>(e) - 1;
    int exponent = 0;
    std::from_chars(all.data() + e + (all[e + 1] == '+' ? 2 : 1), all.data() + all.size(),
                    exponent);
    result.exponent = exponent + 1;
    while (result.count > 0 && result.digits[result.count - 1] == '0')
        --result.count;
    return result;
}

FixedDigits fixedDigits(double value, int decimals)
{
    const DecimalDigits decimal = significantDigits(value);
    std::string digits(decimal.view());
    int exponent = decimal.exponent;
    // Digits that stay: those before the point plus the decimals shown.
    const int keep = exponent + decimals;
    if (keep < 0 || digits.empty()) {
        digits.clear();
    } else if (static_cast<std::size_t>(keep) < digits.size()) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }

    FixedDigits result;
    // Lay the digits out on positions exponent-1 ... -decimals around the point.
    for (int position = exponent - 1; position >= -decimals; --position) {
        const int index = exponent - 1 - position;
        const char digit = index >= 0 && static_cast<std::size_t>(index) < digits.size()
            ? digits[static_cast<std::size_t>(index)]
            : '0';
        if (position >= 0)
            result.integer.push_back(digit);
        else
            result.fraction.push_back(digit);
    }
    const std::size_t firstNonZero = result.integer.find_first_not_of('0');
    result.integer.erase(0,
                         firstNonZero == std::string::npos ? result.integer.size() : firstNonZero);
    if (static_cast<int>(result.fraction.size()) < decimals)
        result.fraction.insert(0, static_cast<std::size_t>(decimals) - result.fraction.size(), '0');
    return result;
}

} // namespace tarvel::sections
