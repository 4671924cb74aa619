#include "sections/number_format.h"

#include "sections/decimal_digits.h"
#include "sections/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace tarvel::sections {

namespace {

// What one section of a format code asks for, as far as we render it.
struct NumberPattern
{
    std::string prefix; // literal text before the digits
    std::string suffix; // literal text after the digits
    bool general = false; // the section says "General"
    int integerZeros = 0; // '0' placeholders before the point: digits always shown
    int integerSpaces = 0; // '?' placeholders before the point: padded with spaces
    bool grouping = false; // a comma between integer placeholders
    int thousandsScale = 0; // commas after the last placeholder of a part
    bool point = false; // the pattern has a decimal point
    std::string fraction; // the placeholders after the point, in order
    int percent = 0; // each '%' multiplies by 100
    bool scientific = false;
    bool exponentPlus = false; // "E+": the exponent's sign is always shown
    int exponentDigits = 0;
    int integerPlaceholders = 0; // all placeholders before the point
};

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word)
{
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = text[at + i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i])
            return false;
    }
    return true;
}

// The sections of a format code: the first three, which are all we use, and how many there are.
struct Sections
{
    std::string_view first[3];
    std::size_t count = 0;

    void add(std::string_view section)
    {
        if (count < std::size(first))
            first[count] = section;
        ++count;
    }
};

// Splits a format code at the semicolons that are not quoted, escaped or bracketed.
Sections splitSections(std::string_view code)
{
    Sections sections;
    std::size_t start = 0;
    bool quoted = false;
    bool bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracketed) {
            bracketed = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracketed = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            sections.add(code.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.add(code.substr(start));
    return sections;
}

// Reads one section. Nothing comes back for what we do not render (dates, times, fractions,
// text sections, conditions), which then shows as General.
std::optional<NumberPattern> parsePattern(std::string_view section)
{
    NumberPattern pattern;
    bool seenDigits = false;
    bool inExponent = false;
    int pendingCommas = 0; // commas after the last integer placeholder so far
    std::string literal;

    const auto placeLiteral = [&] {
        (seenDigits || pattern.general ? pattern.suffix : pattern.prefix) += literal;
        literal.clear();
    };

    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"') {
            const std::size_t close = section.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            literal.append(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < section.size())
                literal.push_back(section[++i]);
        } else if (c == '_') {
            ++i;
            literal.push_back(' ');
        } else if (c == '*') {
            ++i; // fill to the column width: nothing to fill in a text
        } else if (c == '[') {
            const std::size_t close = section.find(']', i);
            if (close == std::string_view::npos)
                return std::nullopt;
            const std::string_view inside = section.substr(i + 1, close - i - 1);
            if (!inside.empty() && inside[0] == '$') {
                literal.append(inside.substr(1, inside.find('-') - 1)); // currency symbol
            } else if (!inside.empty()
                       && (inside[0] == '<' || inside[0] == '>' || inside[0] == '='
                           || inside.find_first_not_of("hHmMsS") == std::string_view::npos)) {
                return std::nullopt; // a condition, or elapsed time such as [h]
            }
            i = close; // a colour
        } else if (startsWithNoCase(section, i, "general")) {
            placeLiteral();
            pattern.general = true;
            i += 6;
        } else if (c == '0' || c == '#' || c == '?') {
            if (!literal.empty() && !seenDigits)
                placeLiteral();
            else if (!literal.empty())
                literal.clear(); // text between digits is not rendered
            seenDigits = true;
            if (pattern.point && pendingCommas > 0)
                pendingCommas = 0; // a comma between decimals means nothing
            if (inExponent) {
                ++pattern.exponentDigits;
            } else if (pattern.point) {
                pattern.fraction.push_back(c);
            } else {
                if (pendingCommas > 0)
                    pattern.grouping = true;
                pendingCommas = 0;
                ++pattern.integerPlaceholders;
                pattern.integerZeros += c == '0';
                pattern.integerSpaces += c == '?';
            }
        } else if (c == '.' && !pattern.point && !inExponent) {
            pattern.point = true;
            pattern.thousandsScale += pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && seenDigits && !inExponent) {
            ++pendingCommas;
        } else if ((c == 'E' || c == 'e') && seenDigits && i + 1 < section.size()
                   && (section[i + 1] == '+' || section[i + 1] == '-')) {
            pattern.thousandsScale += pendingCommas;
            pendingCommas = 0;
            pattern.scientific = true;
            pattern.exponentPlus = section[i + 1] == '+';
            inExponent = true;
            ++i;
        } else if (c == '%') {
            ++pattern.percent;
            literal.push_back('%');
        } else if (c == '@' || c == '/') {
            return std::nullopt; // text section or fraction
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return std::nullopt; // date and time parts
        } else {
            literal.push_back(c);
        }
    }
    // Commas after the last digit placeholder divide by a thousand each.
    pattern.thousandsScale += pendingCommas;
    if (!literal.empty())
        placeLiteral();
    return pattern;
}

std::string groupDigits(const std::string &digits, const std::string &separator)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out.push_back(digits[i]);
    }
    return out;
}

// |value| times 10 to the given power, moved in decimal so that neither the power nor the
// result leaves the range of a double on the way (5E-324 is 5 times 1E-324).
double shiftedDecimal(double value, int power)
{
    const DecimalDigits decimal = significantDigits(value);
    if (decimal.count == 0)
        return 0.0;
    const std::string text
        = "0." + std::string(decimal.view()) + "e" + std::to_string(decimal.exponent + power);
    double shifted = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), shifted);
    return shifted;
}

// The digits of |value| under the pattern's placeholders (no sign, no literals).
std::string renderDigits(double value, const NumberPattern &pattern, const std::string &point,
                         const std::string &group)
{
    const int decimals = static_cast<int>(pattern.fraction.size());
    int exponent = 0;
    if (pattern.scientific && value != 0.0) {
        // With more than one integer placeholder the exponent moves in steps of that many
        // (engineering notation, as in ##0.0E+0).
        const int step = pattern.integerPlaceholders > 1 ? pattern.integerPlaceholders : 1;
        const int magnitude = significantDigits(value).exponent - 1;
        exponent
            = magnitude >= 0 ? magnitude / step * step : -((-magnitude + step - 1) / step * step);
        FixedDigits mantissa = fixedDigits(shiftedDecimal(value, -exponent), decimals);
        if (static_cast<int>(mantissa.integer.size()) > step) // 9.99 rounded up to 10.0
            exponent += step;
        value = shiftedDecimal(value, -exponent);
    }

    FixedDigits digits = fixedDigits(value, decimals);
    std::string integer = digits.integer;
    const int minimum = pattern.integerZeros;
    if (static_cast<int>(integer.size()) < minimum)
        integer.insert(0, static_cast<std::size_t>(minimum) - integer.size(), '0');
    std::string out = pattern.grouping ? groupDigits(integer, group) : integer;
    const int spaces
        = pattern.integerZeros + pattern.integerSpaces - static_cast<int>(integer.size());
    if (pattern.integerSpaces > 0 && spaces > 0)
        out.insert(0, static_cast<std::size_t>(std::min(spaces, pattern.integerSpaces)), ' ');

    // Trailing fraction digits that are zero go away under '#' and become spaces under '?'.
    std::size_t shown = digits.fraction.size();
    while (shown > 0 && digits.fraction[shown - 1] == '0' && pattern.fraction[shown - 1] != '0')
        --shown;
    std::string fraction = digits.fraction.substr(0, shown);
    for (std::size_t i = shown; i < pattern.fraction.size(); ++i) {
        if (pattern.fraction[i] == '?')
            fraction.push_back(' ');
    }
    if (pattern.point)
        out += point + fraction;

    if (pattern.scientific) {
        out += 'E';
        if (exponent < 0)
            out += '-';
        else if (pattern.exponentPlus)
            out += '+';
        std::string power = std::to_string(std::abs(exponent));
        if (static_cast<int>(power.size()) < pattern.exponentDigits)
            power.insert(0, static_cast<std::size_t>(pattern.exponentDigits) - power.size(), '0');
        out += power;
    }
    return out;
}

// The decimal separator, encoded once per text.
struct DecimalPoint
{
    explicit DecimalPoint(char32_t separator)
        : end(separator < 0x80 ? (bytes[0] = static_cast<char>(separator), bytes + 1)
                               : writeUtf8(bytes, separator))
    { }

    char *put(char *out) const
    {
        if (end == bytes + 1) {
            *out = bytes[0];
            return out + 1;
        }
        return std::copy<const char *>(bytes, end, out);
    }
    std::size_t size() const { return static_cast<std::size_t>(end - bytes); }

    char bytes[kMaxUtf8Bytes];
    const char *end;
};

// Integers and short decimals, the most common numbers, written straight into the text: it
// starts as zeros, and the digits of the whole part and of the decimals go over them. The text
// is made in place and returned as it is: built elsewhere and copied in, its bytes would be
// read back before they were all stored, which costs more than writing them.
std::string shortDecimalText(bool negative, const ShortDecimal &decimal, const DecimalPoint &point)
{
    const auto whole = static_cast<std::uint64_t>(decimal.whole);
    const auto wholeDigits = static_cast<std::size_t>(decimalLength(whole));
    const auto decimals = static_cast<std::size_t>(decimal.decimals);
    const std::size_t length
        = negative + wholeDigits + (decimals > 0 ? point.size() + decimals : 0);
    // Most texts fit in a string's own buffer of 15 characters (as the common standard
    // libraries keep it): filled whole, which costs less than a fill of varying length, and
    // then cut to length.
    constexpr std::size_t kShortText = 15;
    std::string text
        = length <= kShortText ? std::string(kShortText, '0') : std::string(length, '0');
    char *out = text.data();
    if (negative)
        *out++ = '-';
    out += wholeDigits;
    writeDigitsBefore(out, whole);
    if (decimals > 0) {
        out = point.put(out) + decimals;
        writeDigitsBefore(out, static_cast<std::uint64_t>(decimal.fraction));
    }
    text.erase(length);
    return text;
}

// General for the other numbers, from their 15-digit rounding.
std::string roundedGeneralText(double value, const DecimalPoint &point)
{
    const DecimalDigits decimal = roundedSignificantDigits(value);
    if (decimal.count == 0)
        return "0";
    // Room for the longest text: a sign, 15 integer digits, a separator and 14 decimals.
    char text[2 * kSignificantDigits + kMaxUtf8Bytes + 8];
    char *out = text;
    if (value < 0)
        *out++ = '-';
    const auto putDigits = [&](int from, int to) {
        out = std::copy(decimal.digits + from, decimal.digits + to, out);
    };
    const int firstPower = decimal.exponent - 1; // the power of ten of the first digit
    if (firstPower >= kSignificantDigits || firstPower < -5) {
        putDigits(0, 1);
        if (decimal.count > 1) {
            out = point.put(out);
            putDigits(1, decimal.count);
        }
        // The exponent as a spreadsheet writes it: always signed, at least two digits.
        *out++ = 'E';
        *out++ = firstPower < 0 ? '-' : '+';
        const int power = std::abs(firstPower);
        if (power < 10)
            *out++ = '0';
        out = std::to_chars(out, std::end(text), power).ptr;
    } else if (decimal.exponent <= 0) {
        *out++ = '0';
        out = point.put(out);
        out = std::fill_n(out, -decimal.exponent, '0');
        putDigits(0, decimal.count);
    } else {
        const int integerDigits = std::min(decimal.exponent, decimal.count);
        putDigits(0, integerDigits);
        out = std::fill_n(out, decimal.exponent - integerDigits, '0');
        if (decimal.count > integerDigits) {
            out = point.put(out);
            putDigits(integerDigits, decimal.count);
        }
    }
    return std::string(text, static_cast<std::size_t>(out - text));
}

bool allZero(const std::string &digits)
{
    return digits.find_first_of("123456789") == std::string::npos;
}

} // namespace

std::string formatGeneral(double value, char32_t decimalSeparator)
{
    // The shortcut first: it turns away zero, infinities and NaN by its range.
    const DecimalPoint point(decimalSeparator);
    ShortDecimal decimal;
    if (shortDecimal(std::fabs(value), decimal))
        return shortDecimalText(value < 0, decimal, point);
    if (std::isnan(value))
        return "#NUM!";
    if (std::isinf(value))
        return value > 0 ? "#NUM!" : "-#NUM!";
    if (value == 0)
        return "0";
    return roundedGeneralText(value, point);
}

std::string formatNumber(double value, std::string_view formatCode, char32_t decimalSeparator)
{
    if (!std::isfinite(value))
        return formatGeneral(value, decimalSeparator);
    // The built-in General format, by far the most common, needs no parsing.
    if (isGeneralFormat(formatCode))
        return formatGeneral(value, decimalSeparator);
    const Sections sections = splitSections(formatCode);
    // The second section, if any, is for negative numbers and shows them without a sign of its
    // own; the third, if any, is for zero.
    std::string_view section = sections.first[0];
    bool sign = value < 0;
    if (value < 0 && sections.count >= 2) {
        section = sections.first[1];
        sign = false;
    } else if (value == 0 && sections.count >= 3) {
        section = sections.first[2];
    }
    const std::optional<NumberPattern> pattern = parsePattern(section);
    if (!pattern)
        return formatGeneral(value, decimalSeparator);

    double magnitude = std::fabs(value);
    magnitude *= std::pow(100.0, pattern->percent);
    magnitude /= std::pow(1000.0, pattern->thousandsScale);
    if (!std::isfinite(magnitude))
        return formatGeneral(value, decimalSeparator); // scaled past what a double holds

    std::string point;
    appendUtf8(point, decimalSeparator);
    // The group separator goes with the decimal separator: a comma beside a point, else the
    // no-break space of the locales that write a decimal comma.
    const std::string group = decimalSeparator == U'.' ? "," : "\u00A0";

    std::string body;
    if (pattern->general) {
        body = formatGeneral(magnitude, decimalSeparator);
    } else if (pattern->integerPlaceholders > 0 || pattern->point || pattern->scientific) {
        body = renderDigits(magnitude, *pattern, point, group);
    }
    // A value that rounds to zero shows no minus sign.
    if (sign && (pattern->general ? body == "0" : allZero(body)))
        sign = false;
    return (sign ? "-" : "") + pattern->prefix + body + pattern->suffix;
}

} // namespace tarvel::sections
