#pragma once

// The exact elastic effective-length factor μ of the frame column, for the far-end conditions
// of its beams, beside the standard's approximate formula.
//
// Model: a prismatic column of length Lc and stiffness E·Jc under an axial load P, with
// k² = P/(E·Jc), v = k·Lc and μ = π/v. The members are axially rigid, the beams carry no axial
// force, the frame sways and only the column foot takes a horizontal reaction. The beams hold
// the column top with a rotational spring; in dimensionless form its stiffness is
//     c = Σ α·(Jb/Lb) / (Jc/Lc)
// over the beams that take part, α depending on how each beam's far end is held. Sway buckling
// then needs
//     hinged foot:  v·tan v =  c,  v in (0, π/2),  so μ > 2;
//     fixed foot:   v·cot v = −c,  v in (π/2, π),  so 1 < μ < 2.
// The standard's formulas reproduce the exact solution for beams in double curvature (α = 6);
// beams whose far end sits on a roller restrain the joint half as much, and there the formulas
// give a μ that is too low.
//
// Everything here is plain arithmetic on doubles: nothing throws, nothing allocates on success,
// and a result is never NaN or infinite. Inputs outside the model come back as "not defined",
// with a short reason in Bulgarian that a window or a command can show as it is.

#include <span>
#include <string>

namespace tarvel::stability {

enum class Base { Hinged, Fixed };

// How the far end of a beam is held.
enum class FarEnd {
    Roller, // on a roller or pinned, as the frame's scheme pictures draw it: α = 3
    Continuous, // turns as the near end does (double curvature, a symmetric portal): α = 6
    Fixed, // clamped: α = 4
};

// α of a beam with this far end: its end stiffness in units of E·Jb/Lb.
double farEndFactor(FarEnd end);

// A member's second moment of area (cm⁴) and length (cm). Only the ratio J/L matters, so any
// consistent units do.
struct Member
{
    double j;
    double length;
};

// The outcome of one exact solve. When defined, mu is the exact factor and c the restraint
// that was solved for; when not, reason says why in Bulgarian, and mu and c are 0.
struct ExactMu
{
    bool defined = false;
    double mu = 0;
    double c = 0;
    std::string reason;
};

// The exact μ for a given dimensionless restraint c, which must be finite and > 0. The root is
// found to a relative accuracy of 1e-12 in μ (in practice to a few units in the last place), for
// any c from the smallest positive double to the largest, as the sway column of end_springs.h
// with a pin or a clamp at its foot. A frame check as a whole is column_check.h.
ExactMu exactMu(Base base, double c);

// The exact μ of the frame column under the given beams (one or two in this frame; more are
// summed the same way), all with the same far end. Every J and length must be finite and > 0,
// and c must come out finite and > 0.
ExactMu exactMu(Base base, FarEnd farEnd, Member column, std::span<const Member> beams);

// The share by which the standard's value may fall below the exact one before a check calls it
// unconservative for the frame.
inline constexpr double kUnconservativeShortfall = 0.02;

// The standard's μ beside the exact one of the same frame, all of whose beams have the same far
// end, so that the restraint is c = α·n.
struct Comparison
{
    ExactMu exact; // for c = α·n; not defined when n is not finite and > 0
    double difference = 0; // (standard − exact) / exact, when the exact value is defined
    bool unconservative = false; // the standard's value lies more than 2 % below the exact one
};

// n and standardMu are the standard's stiffness ratio and its μ before rounding.
Comparison compareWithExact(Base base, FarEnd farEnd, double n, double standardMu);

// The standard's formulas as plain doubles, unrounded, for curves and comparisons:
//     hinged foot: 2·√(1 + 0.38/n),   fixed foot: √((n + 0.56)/(n + 0.14)),
// with n = Σ(Jb/Lb) / (Jc/Lc). n must be finite and > 0; any other n gives NaN, so that a
// caller cannot mistake it for a factor. The hinged formula is evaluated in a form that cannot
// overflow for tiny n; it agrees with the literal one to a few units in the last place.
double standardMu(Base base, double n);

} // namespace tarvel::stability
