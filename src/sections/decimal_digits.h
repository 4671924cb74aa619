#pragma once

// A double as the decimal digits a spreadsheet works with: rounded to 15 significant digits
// first, then rounded half away from zero to the places a format shows. Rounding the binary
// value directly would turn 2.675 into 2.67; a spreadsheet shows 2.68.

#include <string>

namespace tarvel::sections {

struct DecimalDigits
{
    std::string digits; // significant digits without leading zeros; empty for zero
    int exponent = 0; // the value is 0.d1d2d3... times 10 to this power
};

// The absolute value's 15 significant digits, trailing zeros dropped.
DecimalDigits significantDigits(double value);

// The absolute value rounded to the given number of decimals, as integer digits (without
// leading zeros; empty when the integer part is 0) and exactly `decimals` fraction digits.
struct FixedDigits
{
    std::string integer;
    std::string fraction;
};
FixedDigits fixedDigits(double value, int decimals);

} // namespace tarvel::sections
