#include "stability/end_springs.h"

#include <cmath>
#include <numbers>

namespace tarvel::stability {

namespace {

constexpr double kPi = std::numbers::pi;

// A sway solve stops once a Newton step is this small against v: the next error, about the
// square of the step, is then far below the rounding of v.
constexpr double kSwayStep = 1e-9;
// A braced root lies in [π, 2π], so an absolute accuracy in v is a relative one in μ.
constexpr double kBracedTolerance = 1e-14;

SpringSolution NotDefined(const char *reason, int steps = 0)
{
    return {.defined = false, .mu = 0, .reason = reason, .steps = steps};
}

SpringSolution Defined(double v, int steps)
{
    return {.defined = true, .mu = kPi / v, .reason = {}, .steps = steps};
}

// c/(v² + c²), the slope of atan2(c, v) against v with its sign turned, written through c/v so
// that neither square underflows for a tiny v; a clamp's angle is π/2 whatever v is.
double AngleSlope(double c, double v)
{
    if (std::isinf(c))
        return 0;
    const double ratio = c / v;
    return ratio / (v + c * ratio);
}

// Sway: φ(v) = v − atan2(c_t, v) − atan2(c_b, v) rises from below 0 near v = 0 to at least 0 at
// v = π, and is concave there. A Newton step from a point below the root therefore lands below
// it again, nearer, and the iterates climb to it without a bracket to guard them. The start is
// below the root: as atan x ≤ x, the root is at most h = min(π, √(c_t + c_b)), and as the
// angles fall with v, it is at least their sum at h.
SpringSolution SwayRoot(double cTop, double cBottom)
{
    const auto angles
        = [cTop, cBottom](double v) { return std::atan2(cTop, v) + std::atan2(cBottom, v); };
    const double sum = cTop + cBottom;
    const double highest = sum < kPi * kPi ? std::sqrt(sum) : kPi;
    double v = angles(highest);
    int steps = 1;
    while (steps < kMaxSpringSolveSteps) {
        const double value = v - angles(v);
        ++steps;
        if (value >= 0)
            break; // at the root to the last place
        const double next = v - value / (1 + AngleSlope(cTop, v) + AngleSlope(cBottom, v));
        if (!(next > v))
            break;
        const bool converged = next - v <= kSwayStep * v;
        v = std::fmin(next, highest);
        if (converged)
            break;
    }
    return Defined(v, steps);
}

// The fixity r = c/(1 + c) and its complement 1 − r = 1/(1 + c), each formed directly so that
// neither loses digits for a tiny or a huge c.
struct Fixity
{
    double r, free;
};

Fixity FixityOf(double c)
{
    if (std::isinf(c))
        return {1, 0};
    return {c / (1 + c), 1 / (1 + c)};
}

// Braced: F(v) = P·(2 − 2cos v − v·sin v) + Q·v·(sin v − v·cos v) + R·v³·sin v, the equation
// multiplied through by (1 − r_t)(1 − r_b). F(π) = 4P + π²Q ≥ 0 and F(2π) = −4π²Q ≤ 0, so the
// root is bracketed in [π, 2π]. It starts from an approximation of μ good to about 2 % and
// takes Newton steps while they stay in the bracket, which every evaluation narrows, and halves
// the bracket otherwise.
SpringSolution BracedRoot(double cTop, double cBottom)
{
    const Fixity top = FixityOf(cTop);
    const Fixity bottom = FixityOf(cBottom);
    const double p = top.r * bottom.r;
    const double q = top.r * bottom.free + bottom.r * top.free;
    const double r = top.free * bottom.free;

    double lo = kPi, hi = 2 * kPi;
    const double guess = (12 * r + 2.8 * q + 0.64 * p) / (12 * r + 4 * q + 1.28 * p);
    double v = std::fmin(std::fmax(kPi / guess, lo), hi);
    int steps = 0;
    while (steps < kMaxSpringSolveSteps) {
        ++steps;
        const double s = std::sin(v), c = std::cos(v);
        const double b = s - v * c; // sin v − v·cos v, the slope of 2 − 2cos v − v·sin v
        const double value = p * (2 - 2 * c - v * s) + q * v * b + r * v * v * v * s;
        if (value == 0)
            break;
        (value > 0 ? lo : hi) = v;
        const double slope = p * b + q * (b + v * v * s) + r * v * v * (3 * s + v * c);
        double next = v - value / slope;
        const bool newton = next >= lo && next <= hi;
        if (!newton)
            next = 0.5 * (lo + hi);
        const bool converged
            = newton ? std::fabs(next - v) <= kBracedTolerance : hi - lo <= kBracedTolerance;
        v = next;
        if (converged)
            break;
    }
    return Defined(v, steps);
}

} // namespace

SpringSolution exactMuOfSprings(Mode mode, double cTop, double cBottom)
{
    // Written so that NaN fails too.
    if (!(cTop >= 0) || !(cBottom >= 0))
        return NotDefined("Запъването в краищата на колоната трябва да е неотрицателно число");
    if (mode == Mode::Braced)
        return BracedRoot(cTop, cBottom);
    if (cTop == 0 && cBottom == 0)
        return NotDefined("Колона със стави в двата края няма крайна критична сила, когато "
                          "рамката се премества хоризонтално");
    return SwayRoot(cTop, cBottom);
}

} // namespace tarvel::stability
