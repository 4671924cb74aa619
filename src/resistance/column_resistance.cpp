/*
 * Checks the column input, then builds a ColumnResistance from the section geometry, the steel's
 * yield strength, the section properties and the buckling about both axes. A failing check returns
 * at once through refuse, in the order section, length, out-of-plane length, μ, partial factors,
 * force, thickness, so only the first failure is reported. compareResistance runs columnResistance
 * twice with the same input and two μ values and relates their buckling resistances.
 */
#include "resistance/column_resistance.h"

#include <algorithm>
#include <cmath>

namespace tarvel::resistance {

namespace {

bool positive(double value)
{
    // Rejects NaN and infinities as well as zero and negatives, so the lengths and factors used as
    // divisors below are finite and nonzero.
    return std::isfinite(value) && value > 0;
}

ResistanceResult refuse(ResistanceError error, std::string reason)
{
    ResistanceResult result;
    result.error = error;
    result.reason = std::move(reason);
    return result;
}

} // namespace

ResistanceResult columnResistance(const ColumnInput &in, double mu)
{
    const SectionGeometry *section = findSection(in.designation);
    if (!section) {
        return refuse(ResistanceError::UnknownSection,
                      "Няма геометрия за сечение „" + in.designation
                          + "“: носимоспособността се изчислява само за сеченията от каталога "
                            "на програмата.");
    }
    if (!positive(in.columnLength)) {
        return refuse(ResistanceError::InvalidLength,
                      "Дължината на колоната Lc трябва да е положително число.");
    }
    if (in.outOfPlaneLength && !positive(*in.outOfPlaneLength)) {
        return refuse(ResistanceError::InvalidLength,
                      "Изчислителната дължина извън равнината на рамката трябва да е "
                      "положително число.");
    }
    if (!positive(mu))
        return refuse(ResistanceError::InvalidFactor,
                      "Коефициентът μ трябва да е положително число.");
    if (!positive(in.gammaM0) || !positive(in.gammaM1)) {
        return refuse(ResistanceError::InvalidFactor,
                      "Коефициентите γM0 и γM1 трябва да са положителни числа.");
    }
    if (in.axialForce && !positive(*in.axialForce)) {
        return refuse(ResistanceError::InvalidForce,
                      "Осовата сила NEd трябва да е положително число (натиск, kN).");
    }

    ColumnResistance r;
    r.section = section;
    r.steel = in.steel;
    // f_y is chosen by the thickest plate: the thicker of flange and web for a rolled I, the wall
    // for a hollow section.
    r.thickness = isRolledI(section->family) ? std::max(section->tf, section->tw) : section->t;
    const std::optional<double> fy = yieldStrength(in.steel, r.thickness);
    if (!fy) {
        return refuse(ResistanceError::ThicknessBeyondTable,
                      "Най-дебелата част на сечението е над 80 mm, а границата на провлачане "
                      "е дадена само до 80 mm.");
    }
    r.fy = *fy;
    r.gammaM0 = in.gammaM0;
    r.gammaM1 = in.gammaM1;
    r.properties = sectionProperties(*section, r.fy);
    r.curves = bucklingCurves(*section);
    r.mu = mu;
    r.columnLength = in.columnLength;
    r.inPlaneAxis = in.inPlaneAxis;

    // Only the in-plane length takes μ; μ = 2 and Lc = 300 cm give 600 cm about the in-plane axis,
    // while the other axis uses the given out-of-plane length or 300 cm.
    const double inPlane = mu * in.columnLength;
    const double outOfPlane = in.outOfPlaneLength.value_or(in.columnLength);
    const SectionProperties &p = r.properties;
    r.y = flexuralBuckling({.area = p.effectiveArea,
                            .j = p.jy,
                            .length = in.inPlaneAxis == Axis::Y ? inPlane : outOfPlane,
                            .fy = r.fy,
                            .gammaM1 = in.gammaM1,
                            .curve = r.curves.y});
    r.z = flexuralBuckling({.area = p.effectiveArea,
                            .j = p.jz,
                            .length = in.inPlaneAxis == Axis::Z ? inPlane : outOfPlane,
                            .fy = r.fy,
                            .gammaM1 = in.gammaM1,
                            .curve = r.curves.z});
    // Dividing by 10 turns cm²·N/mm² into kN: 53.8 cm² at 235 N/mm² with γM0 = 1 gives 1264.3 kN.
    r.crossSectionResistance = p.effectiveArea * r.fy / 10 / in.gammaM0;
    r.governingAxis = r.z.resistance < r.y.resistance ? Axis::Z : Axis::Y;
    r.bucklingResistance = std::min(r.y.resistance, r.z.resistance);

    if (in.axialForce) {
        const double force = *in.axialForce;
        r.axialForce = force;
        const auto ignored = [force](const AxisBuckling &axis) {
            return axis.slenderness <= 0.2 || force / axis.criticalForce <= 0.04;
        };
        r.bucklingIgnoredY = ignored(r.y);
        r.bucklingIgnoredZ = ignored(r.z);
        // Starts from N_c,Rd and lowers it only for axes whose buckling counts, so with both axes
        // ignored the cross-section governs even when a buckling resistance is lower.
        double lowest = r.crossSectionResistance;
        r.governs = Governs::CrossSection;
        if (!r.bucklingIgnoredY && r.y.resistance < lowest) {
            lowest = r.y.resistance;
            r.governs = Governs::BucklingY;
        }
        if (!r.bucklingIgnoredZ && r.z.resistance < lowest) {
            lowest = r.z.resistance;
            r.governs = Governs::BucklingZ;
        }
        // A utilisation above 1 means N_Ed exceeds the governing resistance.
        r.utilisation = force / lowest;
    }

    ResistanceResult result;
    result.value = r;
    return result;
}

ResistanceComparison compareResistance(const ColumnInput &input, double codeMu, double exactMu)
{
    ResistanceComparison comparison;
    comparison.code = columnResistance(input, codeMu);
    comparison.exact = columnResistance(input, exactMu);
    // When either result has no value, difference keeps its default of 0.
    if (comparison.code.ok() && comparison.exact.ok()) {
        const double exact = comparison.exact.value->bucklingResistance;
        // Taken relative to the exact μ: 900 kN with the standard's μ and 1000 kN with the exact
        // one give −0.1.
        comparison.difference = (comparison.code.value->bucklingResistance - exact) / exact;
    }
    return comparison;
}

} // namespace tarvel::resistance
