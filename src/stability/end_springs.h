#pragma once

// The exact elastic effective-length factor μ of a prismatic column held at each end by a
// rotational spring, in a frame that sways or in one that is braced against sway.
//
// Model: a column of length L and stiffness E·J under an axial force P, v = L·√(P/(E·J)) and
// μ = π/v. Each end has a spring of stiffness K; in dimensionless form c = K·L/(E·J), c_t at the
// top and c_b at the foot, with c = 0 a pin and c = +∞ a clamp. The lowest root of
//     sway:    (c_t·c_b − v²)·sin v + (c_t + c_b)·v·cos v = 0,                v in (0, π]
//     braced:  c_t·c_b·(2 − 2cos v − v·sin v) + (c_t + c_b)·v·(sin v − v·cos v)
//              + v³·sin v = 0,                                                 v in [π, 2π]
// gives μ. The sway equation is tan v = tan(θ_t + θ_b) with tan θ = c/v, so its root is where
// v = atan2(c_t, v) + atan2(c_b, v): a bounded, increasing and concave function of v, which
// Newton's method climbs to the root from below without ever passing it. The braced equation
// is solved multiplied through by (1 − r_t)(1 − r_b) with the fixity r = c/(1 + c), which is
// finite at a pin and at a clamp alike, so that neither needs a case of its own; its root is
// bracketed in [π, 2π] with certainty, and guarded Newton steps find it.
//
// Plain arithmetic on doubles: nothing throws or allocates on success, and no result is NaN or
// infinite. A sway column pinned at both ends has no finite critical load, and a restraint that
// is NaN or negative describes no column: both come back as "not defined" with a reason in
// Bulgarian.

#include <string>

namespace tarvel::stability {

// Whether the top of the column may move sideways against its foot.
enum class Mode {
    Sway, // the storey sways: the column's ends may move apart sideways
    Braced, // bracing or a wall holds the ends against sideways movement
};

struct SpringSolution
{
    bool defined = false;
    double mu = 0; // when defined: the exact factor, accurate to 1e-12 relative
    std::string reason; // when not defined: why, in Bulgarian
    int steps = 0; // evaluations of the equation that the solve took
};

// The exact μ for end restraints cTop and cBottom, each in [0, +∞].
SpringSolution exactMuOfSprings(Mode mode, double cTop, double cBottom);

// The greatest number of evaluations one solve may take; a solve reports how many it took.
inline constexpr int kMaxSpringSolveSteps = 100;

} // namespace tarvel::stability
