#include "calculation/number_text.h"

#include "calculation/checked_arithmetic.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace tarvel::calculation {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Exponent digits beyond this cannot change the outcome (overflow or zero), so the running value
// saturates here instead of wrapping around.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// Any value whose leading digit sits above 10^308 is at least 10^309: too large for a double.
constexpr std::int64_t kHighestDoubleDecade = 308;
// Any value below 10^-400 rounds to zero as a double, whatever extended precision gave it.
constexpr std::int64_t kLowestDoubleDecade = -400;

NumberReading NotANumber()
{
    return {NumberReading::Status::NotANumber, 0};
}

NumberReading Overflow()
{
    return {NumberReading::Status::Overflow, 0};
}

NumberReading Zero(bool negative)
{
    return {NumberReading::Status::Number, negative ? -0.0 : 0.0};
}

} // namespace

NumberReading readNumber(std::u16string_view text, char16_t decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The mantissa: digits with at most one separator anywhere among them. Leading zeros are
    // dropped; what is kept is the significand and the decade of its first digit.
    std::string significand;
    bool anyDigit = false;
    bool separatorSeen = false;
    std::int64_t digitsBeforeSeparator = 0;
    std::int64_t zerosBeforeSignificand = 0;
    for (; i < end; ++i) {
        const char16_t c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!separatorSeen)
                ++digitsBeforeSeparator;
            if (significand.empty() && c == u'0')
                ++zerosBeforeSignificand;
            else
                significand.push_back(static_cast<char>(c));
        } else if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return NotANumber();

    std::int64_t exponent = 0;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i == end || !isDigit(text[i]))
            return NotANumber();
        for (; i < end && isDigit(text[i]); ++i) {
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[i] - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < end && text[i] == u' ')
        ++i;
    if (i != end)
        return NotANumber();

    while (!significand.empty() && significand.back() == '0')
        significand.pop_back();
    if (significand.empty())
        return Zero(negative);

    const std::int64_t leadingDecade
        = digitsBeforeSeparator - zerosBeforeSignificand - 1 + exponent;
    if (leadingDecade > kHighestDoubleDecade)
        return Overflow();
    if (leadingDecade < kLowestDoubleDecade)
        return Zero(negative);

    // A canonical ASCII form with a small exponent, converted exactly by the standard library.
    std::string canonical;
    canonical.reserve(significand.size() + 8);
    if (negative)
        canonical.push_back('-');
    canonical.push_back(significand.front());
    if (significand.size() > 1) {
        canonical.push_back('.');
        canonical.append(significand, 1);
    }
    canonical.push_back('e');
    canonical.append(std::to_string(leadingDecade));

    long double extended = 0;
    const auto [last, error]
        = std::from_chars(canonical.data(), canonical.data() + canonical.size(), extended);
    if (error == std::errc::result_out_of_range) // only where long double is no wider than double
        return leadingDecade > 0 ? Overflow() : Zero(negative);
    if (error != std::errc {} || last != canonical.data() + canonical.size())
        return NotANumber(); // the form built above is always valid, so this does not happen

    if (!fitsInDouble(extended))
        return Overflow();
    return {NumberReading::Status::Number, static_cast<double>(extended)};
}

} // namespace tarvel::calculation
