#pragma once

// Reads the number a user typed into a member field. The syntax is checked here character by
// character, independently of any C locale: spaces, an optional sign, digits holding at most
// one decimal separator, an optional exponent, spaces. The value is formed in extended precision
// and then rounded to the double that the calculation stores.

#include <string_view>

namespace tarvel::calculation {

struct NumberReading
{
    enum class Status {
        Number, // value holds the stored double (denormal or zero when too small)
        NotANumber, // the text breaks the syntax, or uses the wrong separator
        Overflow, // the value is too large for a double
    };
    Status status;
    double value = 0;
};

NumberReading readNumber(std::u16string_view text, char16_t decimalSeparator);

} // namespace tarvel::calculation
