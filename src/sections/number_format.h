#pragma once

// Numbers rendered the way a spreadsheet shows them under a number format code.
//
// General gives the shortest text with at most 15 significant digits and no grouping, in
// exponent form (1E+20, 1.5E-07) only below 1E-5 and from 1E15 on. Other codes are followed as far
// as they are fixed decimals, grouping, percent, scientific notation and literal text around them;
// dates, times, fractions, text sections and conditions fall back to General.

#include <string>
#include <string_view>

namespace tarvel::sections {

std::string formatGeneral(double value, char32_t decimalSeparator);
std::string formatNumber(double value, std::string_view formatCode, char32_t decimalSeparator);

} // namespace tarvel::sections
