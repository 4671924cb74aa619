#pragma once

// The section families of the catalogue workbook, as its rows hold them: each family's name and
// the grid row of its first section, top to bottom. The main window's family jumps and the frame
// window's section lists both take them from here.

#include <array>
#include <string_view>

namespace tarvel::sections {

struct SectionFamily
{
    std::string_view name;
    int firstRow = 0; // the row of its first section, counted from 0
};

inline constexpr std::array<SectionFamily, 5> kSectionFamilies {{
    {.name = "HEA", .firstRow = 0},
    {.name = "HEB", .firstRow = 24},
    {.name = "IPE", .firstRow = 48},
    {.name = "SHS", .firstRow = 67},
    {.name = "RHS", .firstRow = 215},
}};

// The catalogue's last row of sections, from the same table.
inline constexpr int kLastSectionRow = 378;

} // namespace tarvel::sections
