#include "resistance/buckling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvel::resistance {

const char *curveName(BucklingCurve curve)
{
    switch (curve) {
    case BucklingCurve::A0:
        return "a0";
    case BucklingCurve::A:
        return "a";
    case BucklingCurve::B:
        return "b";
    case BucklingCurve::C:
        return "c";
    case BucklingCurve::D:
        return "d";
    }
    return "?";
}

double imperfectionFactor(BucklingCurve curve)
{
    switch (curve) {
    case BucklingCurve::A0:
        return 0.13;
    case BucklingCurve::A:
        return 0.21;
    case BucklingCurve::B:
        return 0.34;
    case BucklingCurve::C:
        return 0.49;
    case BucklingCurve::D:
        return 0.76;
    }
    return 0.76;
}

namespace {

double phiOf(double alpha, double slenderness)
{
    return 0.5 * (1 + alpha * (slenderness - 0.2) + slenderness * slenderness);
}

} // namespace

double reductionFactor(BucklingCurve curve, double slenderness)
{
    if (slenderness <= 0.2)
        return 1.0;
    const double phi = phiOf(imperfectionFactor(curve), slenderness);
    // Φ > λ̄ here, so the root is real; the bound 1 is the standard's own.
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - slenderness * slenderness)));
}

BucklingCurves bucklingCurves(const SectionGeometry &s)
{
    if (!isRolledI(s.family))
        return {BucklingCurve::C, BucklingCurve::C};
    // h/b > 1.2 compared as 5h > 6b: exact for the catalogue's millimetres, so that HEB 360
    // (360/300, exactly 1.2) falls on the side the table gives it.
    if (5 * s.h > 6 * s.b) {
        if (s.tf <= 40)
            return {BucklingCurve::A, BucklingCurve::B};
        return {BucklingCurve::B, BucklingCurve::C};
    }
    if (s.tf <= 100)
        return {BucklingCurve::B, BucklingCurve::C};
    return {BucklingCurve::D, BucklingCurve::D};
}

AxisBuckling flexuralBuckling(const BucklingInput &in)
{
    AxisBuckling axis;
    axis.curve = in.curve;
    axis.alpha = imperfectionFactor(in.curve);
    axis.length = in.length;
    // E in kN/cm² is 21 000; f_y in kN/cm² is f_y/10.
    constexpr double e = kElasticModulus / 10;
    axis.criticalForce = std::numbers::pi * std::numbers::pi * e * in.j / (in.length * in.length);
    const double squash = in.area * in.fy / 10; // A·f_y, kN
    axis.slenderness = std::sqrt(squash / axis.criticalForce);
    axis.phi = phiOf(axis.alpha, axis.slenderness);
    axis.chi = reductionFactor(in.curve, axis.slenderness);
    axis.resistance = axis.chi * squash / in.gammaM1;
    return axis;
}

} // namespace tarvel::resistance
