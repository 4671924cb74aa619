#include "resistance/section_properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvel::resistance {

namespace {

// Table 5.2 for a part in compression: the limits of c/t for classes 1, 2 and 3, in units of ε.
constexpr double kInternalLimits[3] = {33, 38, 42};
constexpr double kOutstandLimits[3] = {9, 10, 14};

// EN 1993-1-5, 4.4 with ψ = 1: the buckling factor k_σ, the λ̄_p up to which ρ = 1, and the
// constant of ρ = (λ̄_p − constant)/λ̄_p².
struct PlateBuckling
{
    double kSigma, limit, constant;
};
constexpr PlateBuckling kInternalPlate {4.0, 0.673, 0.22};
constexpr PlateBuckling kOutstandPlate {0.43, 0.748, 0.188};

PlatePart classify(PlatePart::Kind kind, int count, double c, double t, double epsilon)
{
    PlatePart part;
    part.kind = kind;
    part.count = count;
    part.c = c;
    part.t = t;
    part.slenderness = c / t;
    const double *limits = kind == PlatePart::Kind::Internal ? kInternalLimits : kOutstandLimits;
    part.sectionClass = 4;
    for (int i = 2; i >= 0; --i) {
        if (part.slenderness <= limits[i] * epsilon)
            part.sectionClass = i + 1;
    }
    const PlateBuckling &plate
        = kind == PlatePart::Kind::Internal ? kInternalPlate : kOutstandPlate;
    part.plateSlenderness = part.slenderness / (28.4 * epsilon * std::sqrt(plate.kSigma));
    return part;
}

double reduction(const PlatePart &part)
{
    const PlateBuckling &plate
        = part.kind == PlatePart::Kind::Internal ? kInternalPlate : kOutstandPlate;
    const double lambda = part.plateSlenderness;
    if (lambda <= plate.limit)
        return 1.0;
    return std::min(1.0, (lambda - plate.constant) / (lambda * lambda));
}

} // namespace

double grossArea(const SectionGeometry &s)
{
    constexpr double corner = 4 - std::numbers::pi; // a square less its inscribed quarter circles
    if (isRolledI(s.family))
        return 2 * s.b * s.tf + (s.h - 2 * s.tf) * s.tw + corner * s.r * s.r;
    const double ri = s.r - s.t;
    return (s.h * s.b - corner * s.r * s.r)
        - ((s.h - 2 * s.t) * (s.b - 2 * s.t) - corner * ri * ri);
}

SectionProperties sectionProperties(const SectionGeometry &s, double fy)
{
    SectionProperties p;
    p.epsilon = std::sqrt(235.0 / fy);
    p.area = grossArea(s) / 100.0;
    p.jy = s.iy;
    p.jz = s.iz;
    p.radiusY = std::sqrt(p.jy / p.area);
    p.radiusZ = std::sqrt(p.jz / p.area);

    if (isRolledI(s.family)) {
        p.parts[0]
            = classify(PlatePart::Kind::Internal, 1, s.h - 2 * s.tf - 2 * s.r, s.tw, p.epsilon);
        p.parts[1]
            = classify(PlatePart::Kind::Outstand, 4, (s.b - s.tw - 2 * s.r) / 2, s.tf, p.epsilon);
    } else {
        p.parts[0] = classify(PlatePart::Kind::Internal, 2, s.h - 3 * s.t, s.t, p.epsilon);
        p.parts[1] = classify(PlatePart::Kind::Internal, 2, s.b - 3 * s.t, s.t, p.epsilon);
    }
    p.sectionClass = std::max(p.parts[0].sectionClass, p.parts[1].sectionClass);

    p.effectiveArea = p.area;
    if (p.sectionClass == 4) {
        // Every part of a class 4 section takes its effective width, a stocky one with ρ = 1.
        double lost = 0; // mm²
        for (PlatePart &part : p.parts) {
            part.rho = reduction(part);
            lost += part.count * (1 - part.rho) * part.c * part.t;
        }
        p.effectiveArea = p.area - lost / 100.0;
    }
    return p;
}

} // namespace tarvel::resistance
