#pragma once

// A section's properties in compression: gross area, second moments and radii of gyration, the
// class of each plate part (БДС EN 1993-1-1, Table 5.2) and, for class 4, the effective area by
// EN 1993-1-5, 4.4 for uniform compression (ψ = 1).
//
// The parts and their widths c:
//   rolled I: the web, an internal part, c = h − 2·tf − 2·r, thickness tw; the four flange
//             outstands, c = (b − tw − 2·r)/2, thickness tf;
//   hollow:   the walls, internal parts, c = h − 3·t and b − 3·t, thickness t. The standard
//             leaves the width of a rounded wall open; h − 3t is the convention of the published
//             section tables and lies on the safe side of the flat width h − 2·ro.
// A class 4 section loses (1 − ρ)·c·t of every part, each part taken with its own ρ (1 where the
// part is stocky enough). The sections here are doubly symmetric, so the effective section's
// centroid does not shift and no moment arises from it.

#include "resistance/section_table.h"

#include <array>

namespace tarvel::resistance {

struct PlatePart
{
    enum class Kind {
        Internal, // supported along both edges: a web or a hollow section's wall
        Outstand, // supported along one edge: half a flange
    };
    Kind kind = Kind::Internal;
    int count = 0; // how many such parts the section has
    double c = 0; // width, mm
    double t = 0; // thickness, mm
    double slenderness = 0; // c/t
    int sectionClass = 1; // 1 to 4
    double plateSlenderness = 0; // λ̄_p, uniform compression
    double rho = 1; // reduction factor ρ; 1 unless the section is class 4
};

struct SectionProperties
{
    double epsilon = 0; // ε = √(235/f_y)
    double area = 0; // A, cm²
    double effectiveArea = 0; // A_eff, cm²: A unless the section is class 4
    double jy = 0, jz = 0; // cm⁴
    double radiusY = 0, radiusZ = 0; // i = √(J/A), cm
    // Rolled I: web, flange outstands. Hollow: the walls along h, those along b.
    std::array<PlatePart, 2> parts {};
    int sectionClass = 1; // the highest class of the parts
};

// fy in N/mm², finite and > 0.
SectionProperties sectionProperties(const SectionGeometry &section, double fy);

// The gross area in mm²: a rolled I with its four root fillets, or a cold-formed hollow section
// as the outer rounded rectangle (corner radius r) less the inner one (corner radius r − t).
double grossArea(const SectionGeometry &section);

} // namespace tarvel::resistance
