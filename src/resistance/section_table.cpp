// The look-up over the generated table (section_table_data.cpp).

#include "resistance/section_table.h"

namespace tarvel::resistance {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Compares a designation as typed with one of the table's, which have single spaces and none at
// the ends, ignoring the typed one's extra blanks.
bool sameDesignation(std::string_view typed, std::string_view known)
{
    std::size_t i = 0;
    while (i < typed.size() && isBlank(typed[i]))
        ++i;
    std::size_t k = 0;
    while (i < typed.size()) {
        if (isBlank(typed[i])) {
            while (i < typed.size() && isBlank(typed[i]))
                ++i;
            if (i == typed.size())
                break;
            if (k == known.size() || known[k] != ' ')
                return false;
            ++k;
            continue;
        }
        if (k == known.size() || known[k] != typed[i])
            return false;
        ++i;
        ++k;
    }
    return k == known.size();
}

} // namespace

const SectionGeometry *findSection(std::string_view designation)
{
    for (const SectionGeometry &section : sectionTable()) {
        if (sameDesignation(designation, section.designation))
            return &section;
    }
    return nullptr;
}

} // namespace tarvel::resistance
