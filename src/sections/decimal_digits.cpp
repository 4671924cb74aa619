#include "sections/decimal_digits.h"

#include <charconv>
#include <cmath>

namespace tarvel::sections {

DecimalDigits significantDigits(double value)
{
    DecimalDigits result;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value))
        return result;
    char text[64];
    // d.dddddddddddddde±x: fifteen digits, correctly rounded from the binary value.
    const auto end
        = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    const std::string_view all(text, static_cast<std::size_t>(end - text));
    const std::size_t e = all.find('e');
    result.digits.push_back(all[0]);
    result.digits.append(all.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(all.data() + e + (all[e + 1] == '+' ? 2 : 1), all.data() + all.size(),
                    exponent);
    result.exponent = exponent + 1;
    while (!result.digits.empty() && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

FixedDigits fixedDigits(double value, int decimals)
{
    DecimalDigits decimal = significantDigits(value);
    // Digits that stay: those before the point plus the decimals shown.
    const int keep = decimal.exponent + decimals;
    if (keep < 0 || decimal.digits.empty()) {
        decimal.digits.clear();
    } else if (static_cast<std::size_t>(keep) < decimal.digits.size()) {
        const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
        decimal.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = decimal.digits.size();
            while (i > 0 && decimal.digits[i - 1] == '9')
                decimal.digits[--i] = '0';
            if (i == 0) {
                decimal.digits.insert(decimal.digits.begin(), '1');
                ++decimal.exponent;
            } else {
                ++decimal.digits[i - 1];
            }
        }
    }

    FixedDigits result;
    // Lay the digits out on positions exponent-1 ... -decimals around the point.
    for (int position = decimal.exponent - 1; position >= -decimals; --position) {
        const int index = decimal.exponent - 1 - position;
        const char digit = index >= 0 && static_cast<std::size_t>(index) < decimal.digits.size()
            ? decimal.digits[static_cast<std::size_t>(index)]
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
