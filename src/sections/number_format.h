#pragma once

// Numbers rendered the way a spreadsheet shows them under a number format code.
//
// General gives the shortest text with at most 15 significant digits and no grouping, in
// exponent form (1E+20, 1.5E-07) only below 1E-5 and from 1E15 on. Other codes are followed as far
// as they are fixed decimals, grouping, percent, scientific notation and literal text around them;
// dates, times, fractions, text sections and conditions fall back to General.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvel::sections {

std::string formatGeneral(double value, char32_t decimalSeparator);
std::string formatNumber(double value, std::string_view formatCode, char32_t decimalSeparator);

// Whether the code is General alone, in any case: formatNumber then gives formatGeneral's text.
// Inline, as the common case of every number cell asks it first.
inline bool isGeneralFormat(std::string_view formatCode)
{
    constexpr std::string_view kGeneral = "general";
    if (formatCode.size() != kGeneral.size())
        return false;
    // Four letters at a time, from the start and from the end. Setting bit 5 of each turns a
    // capital letter into its small one and leaves the small one be.
    std::uint32_t head = 0, tail = 0, generalHead = 0, generalTail = 0;
    std::memcpy(&head, formatCode.data(), 4);
    std::memcpy(&tail, formatCode.data() + 3, 4);
    std::memcpy(&generalHead, kGeneral.data(), 4);
    std::memcpy(&generalTail, kGeneral.data() + 3, 4);
    constexpr std::uint32_t kSmall = 0x20202020;
    return (head | kSmall) == generalHead && (tail | kSmall) == generalTail;
}

} // namespace tarvel::sections
