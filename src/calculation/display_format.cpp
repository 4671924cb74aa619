/*
 * Turns a double into the result box's text. to_chars writes it in scientific form, rounded to 15
 * significant digits. The digits and the decade are then taken from that text, and the decade
 * picks the layout: exponent form, plain whole-and-fraction, or a fraction with leading zeros.
 */
#include "calculation/display_format.h"

#include <array>
#include <charconv>
#include <string_view>

namespace tarvel::calculation {

namespace {

constexpr int kSignificantDigits = 15;

void appendAscii(std::u16string &out, std::string_view ascii)
{
    for (const char c : ascii)
        out.push_back(static_cast<char16_t>(c));
}

} // namespace

std::u16string formatForDisplay(double value, char16_t decimalSeparator)
{
    // -0 compares equal to 0, so it also gives "0" with no minus sign.
    if (value == 0)
        return u"0";

    // "d.dddddddddddddde±x": the 15 significant digits, correctly rounded, and the decade.
    std::array<char, 64> buffer {};
    // A precision of 14 after the point, plus the leading digit, gives the 15 significant digits.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer.data(),
                                      static_cast<std::size_t>(written.ptr - buffer.data()));

    const bool negative = scientific.front() == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, mark)) {
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    }
    // Trailing zeros go but at least one digit stays; 1500 gives "15" with decade 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int decade = 0;
    const std::string_view exponent = scientific.substr(mark + 1);
    // from_chars for integers accepts no leading plus, so it is skipped; "e-02" gives -2.
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), decade);

    std::u16string text;
    if (negative)
        text.push_back(u'-');
    const auto digitCount = static_cast<int>(digits.size());
    if (decade >= kSignificantDigits) {
        text.push_back(static_cast<char16_t>(digits.front()));
        if (digitCount > 1) {
            text.push_back(decimalSeparator);
            appendAscii(text, std::string_view(digits).substr(1));
        }
        text.push_back(u'E');
        appendAscii(text, std::to_string(decade));
    } else if (decade >= 0) {
        // For 1500, whole is 4 and "15" is padded with two zeros to "1500"; for 2.1, whole is 1,
        // giving "2", separator, "1".
        const auto whole = static_cast<std::size_t>(decade + 1);
        if (digits.size() <= whole) {
            appendAscii(text, digits);
            text.append(whole - digits.size(), u'0');
        } else {
            appendAscii(text, std::string_view(digits).substr(0, whole));
            text.push_back(decimalSeparator);
            appendAscii(text, std::string_view(digits).substr(whole));
        }
    } else {
        text.push_back(u'0');
        text.push_back(decimalSeparator);
        // For 0.05 the decade is -2, so one zero follows the separator before "5".
        text.append(static_cast<std::size_t>(-decade - 1), u'0');
        appendAscii(text, digits);
    }
    return text;
}

} // namespace tarvel::calculation
