/*
 * Formats a double to a given number of significant figures as a plain decimal. It takes
 * snprintf's %e output, pulls out the digits and exponent, and places the decimal point by hand.
 * Trailing zeros after the point are then stripped and the sign restored.
 */
#include "catalogue/significant_figures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvel::catalogue {

std::string formatSignificant(double value, int figures)
{
    // -0.0 also compares equal to 0.0 and gives "0".
    if (value == 0.0)
        return "0";

    // Let printf do the decimal rounding, which is exact, then move the point by hand.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", figures - 1, value);
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    std::string text;
    const int count = static_cast<int>(digits.size());
    // At four figures, 111900 prints "1.119e+05", giving digits "1119", exponent 5 and count 4, so
    // two zeros are appended.
    if (exponent >= count - 1) {
        text = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
        // 349.2 prints "3.492e+02", and splitting after three digits gives "349.2".
        const auto split = static_cast<std::size_t>(exponent + 1);
        text = digits.substr(0, split) + '.' + digits.substr(split);
    } else {
        // 0.0012 prints "1.200e-03", giving "0.001200" before trimming, which leaves "0.0012".
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    if (text.find('.') != std::string::npos) {
        // Only texts with a point are trimmed, so "2.500" becomes "2.5" while whole numbers keep
        // their zeros.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return negative ? '-' + text : text;
}

} // namespace tarvel::catalogue
