#include "stability/exact_mu.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tarvel::stability {

namespace {

constexpr double kPi = std::numbers::pi;

// A root is bracketed between two numbers a few per cent apart at most, so a handful of Newton
// steps reach it; a step that would leave the bracket bisects instead, so the loop ends well
// within this many steps for any c.
constexpr int kMaxSteps = 200;
// A Newton step this small leaves an error near its square: converged.
constexpr double kStepTolerance = 1e-14;
// The bounds below hold strictly in exact arithmetic; this margin, far above their rounding,
// keeps a root that sits on a bound (a tiny or a huge c) inside the bracket.
constexpr double kBoundMargin = 1e-9;

// The root of an increasing function in [lo, hi]. valueAndSlope(x) returns the function and its
// derivative at x. Newton steps are taken while they stay in the bracket, which every
// evaluation narrows; otherwise the bracket is halved. Ends when a step is within tolerance.
template<typename Function>
double SolveInBracket(Function valueAndSlope, double lo, double hi, double tolerance)
{
    double x = 0.5 * (lo + hi);
    for (int step = 0; step < kMaxSteps; ++step) {
        const auto [value, slope] = valueAndSlope(x);
        if (value == 0)
            break;
        (value < 0 ? lo : hi) = x;
        double next = x - value / slope;
        const bool newton = next >= lo && next <= hi;
        if (!newton)
            next = 0.5 * (lo + hi);
        const bool converged = newton ? std::fabs(next - x) <= tolerance : hi - lo <= tolerance;
        x = next;
        if (converged)
            break;
    }
    return x;
}

struct ValueAndSlope
{
    double value, slope;
};

// Sway buckling with a hinged foot: v·tan v = c with v in (0, π/2). Solved as
// φ(v) = v − atan2(c, v) = 0, which is bounded, increasing and free of the poles of tan. As tan x
// lies between 8x/(π² − 4x²) and π²x/(π² − 4x²) on (0, π/2), v lies between π·√(c/(π² + 4c))
// and π·√(c/(8 + 4c)), at most 11 % apart for every c. Only v's relative accuracy matters, as
// μ = π/v, so the tolerance scales with the bracket.
double HingedRoot(double c)
{
    // The bounds, arranged so that neither a tiny nor a huge c overflows or underflows.
    const auto bound = [c](double k) {
        return c < 1 ? kPi * std::sqrt(c) / std::sqrt(k + 4 * c) : kPi / std::sqrt(k / c + 4);
    };
    const double lo = bound(kPi * kPi) * (1 - kBoundMargin);
    const double hi = std::fmin(bound(8) * (1 + kBoundMargin), kPi / 2);
    const auto phi = [c](double v) {
        // φ'(v) = 1 + c/(v² + c²), written through c/v so that neither square underflows.
        const double ratio = c / v;
        return ValueAndSlope {v - std::atan2(c, v), 1 + ratio / (v + c * ratio)};
    };
    return SolveInBracket(phi, lo, hi, kStepTolerance * lo);
}

// Sway buckling with a fixed foot: v·cot v = −c with v in (π/2, π). With u = π − v in
// (0, π/2) this is c·tan u = π − u, solved as ψ(u) = u − atan2(π − u, c) = 0. As π − u lies
// between π/2 and π, u lies between atan2(π/2, c) and atan2(π, c). v is at least π/2, so an
// absolute accuracy of u is a relative accuracy of v and of μ = π/v.
double FixedRoot(double c)
{
    const double lo = std::atan2(kPi / 2, c) * (1 - kBoundMargin);
    const double hi = std::fmin(std::atan2(kPi, c) * (1 + kBoundMargin), kPi / 2);
    const auto psi = [c](double u) {
        // ψ'(u) = 1 + c/(w² + c²) with w = π − u; a huge c makes the quotient 0, as it nearly is.
        const double w = kPi - u;
        return ValueAndSlope {u - std::atan2(w, c), 1 + c / (w * w + c * c)};
    };
    return kPi - SolveInBracket(psi, lo, hi, kStepTolerance);
}

bool IsPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

ExactMu NotDefined(const char *reason)
{
    return {.defined = false, .mu = 0, .c = 0, .reason = reason};
}

} // namespace

double farEndFactor(FarEnd end)
{
    switch (end) {
    case FarEnd::Roller:
        return 3;
    case FarEnd::Continuous:
        return 6;
    case FarEnd::Fixed:
        return 4;
    }
    return 3;
}

ExactMu exactMu(Base base, double c)
{
    if (!IsPositive(c))
        return NotDefined("Коравината на ригелите трябва да е крайна и положителна");
    const double v = base == Base::Hinged ? HingedRoot(c) : FixedRoot(c);
    return {.defined = true, .mu = kPi / v, .c = c, .reason = {}};
}

ExactMu exactMu(Base base, FarEnd farEnd, Member column, std::span<const Member> beams)
{
    if (!IsPositive(column.j))
        return NotDefined("Инерционният момент на колоната трябва да е крайно положително число");
    if (!IsPositive(column.length))
        return NotDefined("Дължината на колоната трябва да е крайно положително число");
    if (beams.empty())
        return NotDefined("Няма ригел, който да запъва върха на колоната");
    // The sum runs in long double: where it is wider than double, no pair of valid members
    // overflows or underflows on the way, and only a c that a double cannot hold is refused.
    long double beamStiffness = 0;
    for (const Member &beam : beams) {
        if (!IsPositive(beam.j))
            return NotDefined("Инерционният момент на ригела трябва да е крайно положително число");
        if (!IsPositive(beam.length))
            return NotDefined("Дължината на ригела трябва да е крайно положително число");
        beamStiffness += static_cast<long double>(beam.j) / beam.length;
    }
    const long double columnStiffness = static_cast<long double>(column.j) / column.length;
    const long double c = farEndFactor(farEnd) * beamStiffness / columnStiffness;
    // Checked before the conversion, which is undefined for a value that a double cannot hold.
    if (!(c >= std::numeric_limits<double>::denorm_min()
          && c <= std::numeric_limits<double>::max()))
        return NotDefined("Отношението на коравините е извън обхвата на изчислението");
    return exactMu(base, static_cast<double>(c));
}

Comparison compareWithExact(Base base, FarEnd farEnd, double n, double standardMu)
{
    Comparison comparison;
    comparison.exact = exactMu(base, farEndFactor(farEnd) * n);
    if (comparison.exact.defined) {
        comparison.difference = (standardMu - comparison.exact.mu) / comparison.exact.mu;
        comparison.unconservative = comparison.difference < -kUnconservativeShortfall;
    }
    return comparison;
}

double standardMu(Base base, double n)
{
    if (!IsPositive(n))
        return std::numeric_limits<double>::quiet_NaN();
    if (base == Base::Hinged)
        return 2 * (std::sqrt(n + 0.38) / std::sqrt(n)); // 2·√(1 + 0.38/n) without overflow
    return std::sqrt((n + 0.56) / (n + 0.14));
}

} // namespace tarvel::stability
