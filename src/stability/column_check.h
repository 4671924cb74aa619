#pragma once

// One stability check of a frame column: what the engineer describes (the frame's mode, the
// column, the members at its top joint, its foot) and everything that follows from it (the
// restraint at each end, the standard's μ with its formula, the exact μ, their difference and
// one verdict). Every window, sheet and command reads its numbers and its verdict from here.
//
// The flow: the members give each end's dimensionless restraint
//     c = Σ_beams α·(J_b/L_b) / Σ_columns (J/L),
// the column sum over the checked column and the one above (top) or below (foot) that shares
// the joint, α by the beams' far end and the frame's mode; a base gives c = 0 (hinged), ∞
// (fixed) or c_b = S·Lc/(E·Jc) with E = 210 000 N/mm² (elastic). The exact μ solves the column
// between the two springs (end_springs.h); the standard's μ takes the beam ratios by storey
// (code_formula.h). Units: J in cm⁴, lengths in cm, S in kN·m/rad.
//
// Plain C++: nothing throws, and a refused input comes back as a value with its reason.

#include "stability/code_formula.h"
#include "stability/end_springs.h"
#include "stability/exact_mu.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::stability {

// α of a beam with this far end in a frame of this mode: roller or pinned 3, clamped 4, and
// continuous 6 when the frame sways (double curvature) or 2 when it is braced (single).
double beamFactor(FarEnd end, Mode mode);

// The beams meeting the column at a joint (none, one or two; more are summed alike) and the
// column on the other side of the joint that shares its restraint, if there is one. Beams go
// in the window's order, left then right (one beam: the right one), so that a single-storey
// check's n is the window's to the last bit.
struct Joint
{
    std::vector<Member> beams {};
    std::optional<Member> otherColumn {}; // above the top joint, or below the foot joint
};

enum class Support { Hinged, Fixed, Elastic };

// The column's foot on a foundation.
struct BaseSupport
{
    Support support = Support::Hinged;
    double stiffness = 0; // S in kN·m/rad, with Support::Elastic; 0 acts as a hinge
};

struct ColumnCheckInput
{
    Mode mode = Mode::Sway;
    FarEnd farEnd = FarEnd::Roller; // of every beam, at the top and at the foot
    Member column {.j = 0, .length = 0};
    Joint top {};
    std::variant<BaseSupport, Joint> foot = BaseSupport {};
    // For the standard's p and n only.
    Storey storey = Storey::Single;
    int spans = 1;
};

enum class Verdict {
    Safe, // the standard's μ is at most 2 % below the exact one, or above it
    Unconservative, // the standard's μ lies more than 2 % below the exact one
    NotDecidable, // one of the two values is not defined
};

struct ColumnCheck
{
    // Non-empty when the input was refused: then nothing below holds a value.
    std::string error;

    double cTop = 0;
    std::optional<double> cBottom; // none: clamped (a fixed base)

    CodeMu code; // the standard's μ, its formula, p, n and warnings
    SpringSolution exact; // the exact μ, or why it is not defined

    std::optional<double> difference; // (code − exact)/exact, when both are defined
    Verdict verdict = Verdict::NotDecidable;

    // L_ef = μ·Lc in cm, for each μ that is defined.
    std::optional<double> codeEffectiveLength;
    std::optional<double> exactEffectiveLength;
};

// The dimensionless restraint of an elastic base, 100·S·Lc/(21 000·Jc) in Tarvel's units.
double baseRestraint(double stiffness, Member column);

ColumnCheck checkColumn(const ColumnCheckInput &input);

} // namespace tarvel::stability
