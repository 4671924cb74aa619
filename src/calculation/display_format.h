#pragma once

// Number-to-text in the general format with 15 significant digits, as the result box shows μ.

#include <string>

namespace tarvel::calculation {

// Rounds to 15 significant digits and drops trailing zeros. Below 10^15 the plain notation with
// the given decimal separator and no grouping (2, 2.1, 0.05); from 10^15 on the exponent form
// "1.5E15": no plus sign, no leading zeros in the exponent. Zero is "0". The value is finite.
std::u16string formatForDisplay(double value, char16_t decimalSeparator);

} // namespace tarvel::calculation
