/*
 * Builds the ReadError values that the reader's steps return, each pairing a Kind with its
 * message, and writes 16-bit numbers for those messages.
 */
#include "sections/read_result.h"

#include <cstdio>

namespace tarvel::sections {

ReadError notAWorkbook()
{
    return {ReadError::Kind::NotAWorkbook, "The file \"\" is invalid"};
}

ReadError damaged(std::string message)
{
    return {ReadError::Kind::Damaged, std::move(message)};
}

ReadError unsupported(std::string message)
{
    return {ReadError::Kind::Unsupported, std::move(message)};
}

std::string hex16(unsigned value)
{
    char text[16];
    // Masks to the low 16 bits and pads to four digits, so 253 gives "0x00FD" and 0x12345 gives
    // "0x2345"; six characters always fit the buffer.
    std::snprintf(text, sizeof text, "0x%04X", value & 0xFFFFu);
    return text;
}

} // namespace tarvel::sections
