/*
 * Splits text into lines on LF, dropping one trailing CR from each line, and splits a line into
 * fields at every comma. The results are views into the caller's text, so that text must outlive
 * them. An empty text gives no lines, and "a,,b" gives three fields with the middle one empty.
 */
#include "catalogue/text_fields.h"

namespace tarvel::catalogue {

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

} // namespace tarvel::catalogue
