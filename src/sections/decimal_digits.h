#pragma once

// A double as the decimal digits a spreadsheet works with: rounded to 15 significant digits
// first, then rounded half away from zero to the places a format shows. Rounding the binary
// value directly would turn 2.675 into 2.67; a spreadsheet shows 2.68.
//
// Most numbers in a workbook are integers and short decimals typed by hand. Such a number is
// the double nearest to a decimal of 15 significant digits or fewer, and that decimal is then
// also the double's 15-digit rounding: it takes a shortcut without any text conversion. The
// others go the long way, rounding the binary value to 15 digits.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel::sections {

// The significant digits the General format works with.
inline constexpr int kSignificantDigits = 15;

struct DecimalDigits
{
    char digits[kSignificantDigits] = {}; // significant digits without leading zeros
    int count = 0; // how many of them there are; 0 for zero
    int exponent = 0; // the value is 0.d1d2d3... times 10 to this power

    std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
};

// A decimal of at most 15 significant digits, whole + fraction / 10^decimals: the fraction
// has `decimals` digits when written with its leading zeros, and no trailing zero.
struct ShortDecimal
{
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = 0;
};

// The shortcut, for a value from 1E-5 up to below 1E15, the range that General writes without
// an exponent: the decimal of at most 15 significant digits whose nearest double is the value,
// if there is one. It is the same decimal as the value's 15-digit rounding. Returns false,
// leaving out alone, for every other value.
bool shortDecimal(double magnitude, ShortDecimal &out);

// The powers of ten that a 64-bit integer holds, 10^0 to 10^19.
inline constexpr std::uint64_t kIntegerPowersOfTen[] = {1,
                                                        10,
                                                        100,
                                                        1'000,
                                                        10'000,
                                                        100'000,
                                                        1'000'000,
                                                        10'000'000,
                                                        100'000'000,
                                                        1'000'000'000,
                                                        10'000'000'000,
                                                        100'000'000'000,
                                                        1'000'000'000'000,
                                                        10'000'000'000'000,
                                                        100'000'000'000'000,
                                                        1'000'000'000'000'000,
                                                        10'000'000'000'000'000,
                                                        100'000'000'000'000'000,
                                                        1'000'000'000'000'000'000,
                                                        10'000'000'000'000'000'000u};

// How many decimal digits value has; 1 for 0.
inline int decimalLength(std::uint64_t value)
{
    // From the bit length (log10 2 is nearly 1233 / 4096): that estimate is the count or one
    // short of it.
    const int estimate = static_cast<int>(std::bit_width(value)) * 1233 >> 12;
    return value < kIntegerPowersOfTen[static_cast<std::size_t>(estimate)] ? std::max(estimate, 1)
                                                                           : estimate + 1;
}

// Writes value's digits so that they end just before end, two at a time, and returns where
// they begin. The caller writes a fraction's leading zeros.
inline char *writeDigitsBefore(char *end, std::uint64_t value)
{
    static constexpr char kPairs[]
        = "00010203040506070809101112131415161718192021222324252627282930313233"
          "34353637383940414243444546474849505152535455565758596061626364656667"
          "6869707172737475767778798081828384858687888990919293949596979899";
    while (value >= 100) {
        const std::uint64_t pair = value % 100 * 2;
        value /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (value >= 10) {
        *--end = kPairs[value * 2 + 1];
        *--end = kPairs[value * 2];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// The absolute value's 15 significant digits, trailing zeros dropped; none for zero, infinity
// and NaN.
DecimalDigits significantDigits(double value);

// The same, always the long way. significantDigits gives exactly these digits.
DecimalDigits roundedSignificantDigits(double value);

// The absolute value rounded to the given number of decimals, as integer digits (without
// leading zeros; empty when the integer part is 0) and exactly `decimals` fraction digits.
struct FixedDigits
{
    std::string integer;
    std::string fraction;
};
FixedDigits fixedDigits(double value, int decimals);

} // namespace tarvel::sections
