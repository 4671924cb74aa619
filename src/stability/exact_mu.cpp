#include "stability/exact_mu.h"

#include "stability/end_springs.h"

#include <cmath>
#include <limits>

namespace tarvel::stability {

namespace {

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
    // The top's spring over a pin or a clamp at the foot, in a frame that sways.
    const SpringSolution solution = exactMuOfSprings(
        Mode::Sway, c, base == Base::Hinged ? 0 : std::numeric_limits<double>::infinity());
    return {.defined = true, .mu = solution.mu, .c = c, .reason = {}};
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
