#pragma once

// The buckling resistance of a frame column in compression (БДС EN 1993-1-1, 6.2.4 and 6.3.1):
// a catalogue section, a steel grade, the column's length Lc and its effective-length factor μ.
// In the frame's plane the column buckles about the axis the caller names (y–y, the strong one,
// unless told otherwise) over μ·Lc; out of the plane about the other axis over a length the
// caller gives, Lc unless given.
//
// Results hold every intermediate figure, so that a window, a sheet or a command prints the
// formulas with their numbers without working any of them out again. The partial factors γ_M0
// and γ_M1 are inputs (the standard recommends 1.00) and are echoed in the result so that they
// are always printed with it.
//
// Errors are values: an input the check cannot take gives a result with no value and a reason in
// Bulgarian that a window or a command shows as it is. Units: kN, cm, cm², cm⁴, N/mm².

#include "resistance/buckling.h"
#include "resistance/section_properties.h"
#include "resistance/section_table.h"
#include "resistance/steel.h"

#include <optional>
#include <string>

namespace tarvel::resistance {

enum class Axis {
    Y, // strong axis, the catalogue's Jx
    Z, // weak axis, the catalogue's Jy
};

struct ColumnInput
{
    std::string designation; // looked up in the built-in geometry
    SteelGrade steel = SteelGrade::S235;
    double columnLength = 0; // Lc, cm
    Axis inPlaneAxis = Axis::Y; // the axis the column bends about in the frame's plane
    std::optional<double> outOfPlaneLength = {}; // about the other axis, cm; Lc if not given
    std::optional<double> axialForce = {}; // N_Ed, kN
    double gammaM0 = 1.0;
    double gammaM1 = 1.0;
};

// What decides the verdict under N_Ed.
enum class Governs {
    BucklingY, // N_b,Rd about y–y
    BucklingZ, // N_b,Rd about z–z
    CrossSection, // N_c,Rd: buckling may be ignored about both axes, or γ_M0 makes it the lower
};

struct ColumnResistance
{
    const SectionGeometry *section = nullptr;
    SteelGrade steel = SteelGrade::S235;
    double thickness = 0; // the thickest part that sets f_y, mm
    double fy = 0; // N/mm²
    double gammaM0 = 1.0, gammaM1 = 1.0;
    SectionProperties properties;
    BucklingCurves curves {};

    double mu = 0;
    double columnLength = 0; // Lc, cm
    Axis inPlaneAxis = Axis::Y;
    AxisBuckling y, z;
    double crossSectionResistance = 0; // N_c,Rd = A(A_eff)·f_y/γ_M0, kN
    double bucklingResistance = 0; // N_b,Rd, the lower of the two axes, kN
    Axis governingAxis = Axis::Y; // the axis of that lower one (y–y when they are equal)

    // With a design force N_Ed only:
    std::optional<double> axialForce = {}; // N_Ed, kN
    // 6.3.1.2(4): buckling about the axis may be ignored, λ̄ ≤ 0.2 or N_Ed/N_cr ≤ 0.04.
    bool bucklingIgnoredY = false, bucklingIgnoredZ = false;
    // N_Ed over the lowest resistance that applies: N_c,Rd, and N_b,Rd about each axis whose
    // buckling may not be ignored.
    double utilisation = 0;
    Governs governs = Governs::CrossSection;
};

enum class ResistanceError {
    None,
    UnknownSection, // the designation has no built-in geometry
    InvalidLength, // Lc or the out-of-plane length not finite and > 0
    InvalidFactor, // μ, γ_M0 or γ_M1 not finite and > 0
    InvalidForce, // N_Ed given but not finite and > 0
    ThicknessBeyondTable, // the thickest part exceeds 80 mm, where the steel table ends
};

struct ResistanceResult
{
    std::optional<ColumnResistance> value;
    ResistanceError error = ResistanceError::None;
    std::string reason; // Bulgarian, when there is no value

    bool ok() const { return value.has_value(); }
};

// The resistance with the effective-length factor mu in the frame's plane.
ResistanceResult columnResistance(const ColumnInput &input, double mu);

// The resistance twice: with the standard's μ and with the exact one of the same frame.
struct ResistanceComparison
{
    ResistanceResult code; // with the standard's μ
    ResistanceResult exact; // with the exact μ
    // (N_b,Rd with the standard's μ − N_b,Rd with the exact μ) / N_b,Rd with the exact μ, the
    // governing values; 0 unless both results have a value. Positive: the standard's μ promises
    // more than the frame holds.
    double difference = 0;
};

ResistanceComparison compareResistance(const ColumnInput &input, double codeMu, double exactMu);

} // namespace tarvel::resistance
