/*
 * Reads the section facts CSV. The first line is the header, each of the eight needed column names
 * is looked up there once, and every later line is split and its fields picked out by those
 * indices. Text columns are copied as written, and h_mm, b_mm and r_mm must parse as numbers. An
 * empty t_mm leaves wall unset. The first error stops parsing and returns no facts.
 */
#include "catalogue/section_facts.h"

#include "catalogue/text_fields.h"

#include <array>
#include <charconv>

namespace tarvel::catalogue {

namespace {

// ColumnCount closes the enum so that it sizes both columnNames and the index array. The
// enumerators must stay in the same order as columnNames.
enum Column { Family, Designation, Depth, Width, Radius, Wall, StrongAxis, WeakAxis, ColumnCount };

constexpr std::array<std::string_view, ColumnCount> columnNames = {
    "family", "designation", "h_mm", "b_mm", "r_mm", "t_mm", "Iy_cm4", "Iz_cm4",
};

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0.0;
    // from_chars ignores the system locale and accepts no leading spaces or plus sign. The end
    // check then rejects trailing text, so "12.5mm" fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

SectionFactsResult parseSectionFacts(std::string_view text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.empty())
        return {{}, "line 1: the header row is missing"};

    const std::vector<std::string_view> header = splitFields(lines[0]);
    std::array<std::size_t, ColumnCount> index {};
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        std::size_t i = 0;
        // Header columns that are not needed, such as tw_mm or source, are ignored. If a name
        // appears twice, its first occurrence wins.
        while (i < header.size() && header[i] != columnNames[c])
            ++i;
        if (i == header.size())
            return {{}, "line 1: no column \"" + std::string(columnNames[c]) + "\""};
        index[c] = i;
    }

    SectionFactsResult result;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        const std::vector<std::string_view> fields = splitFields(lines[n]);
        // Each row must have as many fields as the header, ignored columns included.
        if (fields.size() != header.size()) {
            return {{},
                    where + std::to_string(fields.size()) + " fields where the header has "
                        + std::to_string(header.size())};
        }

        SectionFact fact;
        fact.family = fields[index[Family]];
        fact.designation = fields[index[Designation]];
        fact.strongAxis = fields[index[StrongAxis]];
        fact.weakAxis = fields[index[WeakAxis]];

        const auto depth = parseNumber(fields[index[Depth]]);
        const auto width = parseNumber(fields[index[Width]]);
        const auto radius = parseNumber(fields[index[Radius]]);
        if (!depth || !width || !radius)
            return {{}, where + "h_mm, b_mm and r_mm must be numbers"};
        fact.depth = *depth;
        fact.width = *width;
        fact.cornerRadius = *radius;

        const std::string_view wall = fields[index[Wall]];
        // A missing wall is left as nullopt, which computeHollow rejects for SHS and RHS.
        if (!wall.empty()) {
            fact.wall = parseNumber(wall);
            if (!fact.wall)
                return {{}, where + "t_mm must be a number or empty"};
        }
        result.facts.push_back(std::move(fact));
    }
    return result;
}

} // namespace tarvel::catalogue
