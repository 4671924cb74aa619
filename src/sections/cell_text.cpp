/*
 * Turns one cell into the text shown for it. Text keeps its characters, with line breaks as CR LF.
 * Numbers go through the general form or the cell's format, using the given decimal separator.
 * Booleans become TRUE or FALSE, and error codes become their names.
 */
#include "sections/sheet.h"

#include "sections/number_format.h"

namespace tarvel::sections {

namespace {

const char *errorText(std::uint8_t code)
{
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    case 0x2B:
        return "#GETTING_DATA";
    // An unknown code reads the same as 0x2A.
    default:
        return "#N/A";
    }
}

// Line breaks are held as CR LF pairs, whichever way the writer stored them: a bare LF, as some
// writers store a break, gets its CR.
std::string withCrLfBreaks(std::string_view text)
{
    // Without any LF, the text is copied as it is.
    if (text.find('\n') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF already preceded by CR is left alone: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace

std::string cellText(const CellView &cell, char32_t decimalSeparator)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Text:
        return withCrLfBreaks(cell.text);
    case CellKind::Number:
        return isGeneralFormat(cell.format)
            ? formatGeneral(cell.number, decimalSeparator)
            : formatNumber(cell.number, cell.format, decimalSeparator);
    case CellKind::Boolean:
        return cell.boolean ? "TRUE" : "FALSE";
    case CellKind::Error:
        return errorText(cell.error);
    }
    // Reached only for a kind outside the listed enumerators.
    return {};
}

} // namespace tarvel::sections
