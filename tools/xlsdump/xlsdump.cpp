// xlsdump [--decimal-separator C] FILE
//
// Prints the used range of the first worksheet ("rows<TAB>R", "cols<TAB>C") and then one line
// per non-empty cell, row by row: "row<TAB>column<TAB>text", counted from 0, with backslash,
// tab, line feed and carriage return in the text written as \\, \t, \n and \r. On failure the
// reader's message goes to stderr and the exit code is 1.

#include "sections/sheet.h"
#include "sections/workbook_reader.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace tarvel::sections;

int usage()
{
    std::fputs("usage: xlsdump [--decimal-separator C] FILE\n", stderr);
    return 2;
}

// The one code point of a UTF-8 text, or nothing when it holds more or less than one.
bool singleCodePoint(std::string_view text, char32_t &out)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() != length)
        return false;
    char32_t value = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    out = value;
    return true;
}

std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    char32_t separator = U'.';
    std::string fileName;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--decimal-separator") {
            if (i + 1 >= argc || !singleCodePoint(argv[i + 1], separator))
                return usage();
            ++i;
        } else if (fileName.empty() && !argument.empty()) {
            fileName = argument;
        } else {
            return usage();
        }
    }
    if (fileName.empty())
        return usage();

    const ReadResult result = readWorkbookFile(fileName);
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.message.c_str());
        return 1;
    }
    const Sheet &sheet = *result.sheet;
    std::printf("rows\t%d\ncols\t%d\n", sheet.rowCount, sheet.columnCount);
    for (const PlacedCell &placed : sheet.cells) {
        const std::string text = cellText(placed.cell, separator);
        if (!text.empty())
            std::printf("%d\t%d\t%s\n", placed.row, placed.column, escaped(text).c_str());
    }
    return 0;
}
