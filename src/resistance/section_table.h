#pragma once

// The geometry of the catalogue's sections, built into the program. The table is generated at
// build time from sections.csv in this folder (a copy of the catalogue's section facts), in the
// catalogue's order; nothing in it is typed by hand.

#include <span>
#include <string>
#include <string_view>

namespace tarvel::resistance {

enum class SectionFamily {
    HEA, // rolled wide-flange I
    HEB,
    IPE, // rolled I
    SHS, // cold-formed square hollow (EN 10219)
    RHS, // cold-formed rectangular hollow (EN 10219)
};

// Rolled I sections are HEA, HEB and IPE; the rest are cold-formed hollow sections.
constexpr bool isRolledI(SectionFamily family)
{
    return family == SectionFamily::HEA || family == SectionFamily::HEB
        || family == SectionFamily::IPE;
}

// One section as the facts give it: dimensions in mm, second moments of area in cm⁴.
struct SectionGeometry
{
    SectionFamily family;
    const char *designation; // "HEA 100", "RHS 40x20x2"
    double h; // depth; for RHS the larger side
    double b; // width
    double tw; // web thickness (I sections; 0 for hollow ones)
    double tf; // flange thickness (I sections; 0 for hollow ones)
    double r; // root radius of an I section, outer corner radius of a hollow one
    double t; // wall thickness (hollow sections; 0 for I sections)
    double iy; // strong axis (y–y), the catalogue's Jx
    double iz; // weak axis (z–z), the catalogue's Jy
};

// All sections, in the catalogue's order.
std::span<const SectionGeometry> sectionTable();

// The section of that designation, or nullptr when the program has no geometry for it.
// Designations match exactly once spaces are trimmed off the ends and runs of them inside made
// one, as the catalogue look-up of the command matches them.
const SectionGeometry *findSection(std::string_view designation);

} // namespace tarvel::resistance
