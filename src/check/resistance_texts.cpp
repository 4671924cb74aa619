/*
 * Writes the resistance library's results as Bulgarian lines. Small helpers pick an axis's
 * figures, choose A or A_eff by section class and give f_y in kN/cm². axisLines and verdictLines
 * build each axis's calculation and the verdict from those helpers. Every public text returns
 * empty when the check or result is not ok(). resistanceLines writes the common lines once, then
 * the in-plane axis and verdict for each μ, then the difference.
 */
#include "check/resistance_texts.h"

#include "check/check_texts.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

using resistance::Axis;
using resistance::AxisBuckling;
using resistance::ColumnResistance;
using resistance::Governs;

// Below this, in per cent, the difference is written as none: it would show as 0,0 %.
constexpr double SamePercent = 0.05;

// A figure with a fixed number of decimals, as a calculation prints it ("281,0 kN").
QString fixed(double value, int decimals, QChar separator)
{
    // The digits are formatted with a point and the given number of decimals, then handed to
    // withSeparator with the press's separator.
    return withSeparator(QString::number(value, 'f', decimals), separator);
}

QString axisName(Axis axis)
{
    return axis == Axis::Y ? u"y–y"_s : u"z–z"_s;
}

QString planeText(const ColumnResistance &r, Axis axis)
{
    return axis == r.inPlaneAxis ? u"в равнината"_s : u"извън равнината"_s;
}

const AxisBuckling &axisOf(const ColumnResistance &r, Axis axis)
{
    return axis == Axis::Y ? r.y : r.z;
}

// Only class 4 switches the texts to the effective area; every other class uses the gross area.
bool effective(const ColumnResistance &r)
{
    return r.properties.sectionClass == 4;
}

// The area the resistance takes: A, or A_eff for class 4.
QString areaSymbol(const ColumnResistance &r)
{
    return effective(r) ? u"A_eff"_s : u"A"_s;
}

double areaValue(const ColumnResistance &r)
{
    return effective(r) ? r.properties.effectiveArea : r.properties.area;
}

// f_y in kN/cm², as the formulas take it with areas in cm².
QString fyKnCm(const ColumnResistance &r, QChar separator)
{
    // f_y is held in N/mm², and dividing by 10 gives kN/cm²: 235 becomes 23,50 with a comma
    // separator.
    return decimalsText(r.fy / 10, 2, separator);
}

// One axis's buckling, every formula with its numbers put in; the length line first.
QStringList axisLines(const ColumnResistance &r, Axis axis, QChar separator)
{
    const AxisBuckling &b = axisOf(r, axis);
    const QString name = axisName(axis);
    const QString sub = axis == Axis::Y ? u"y"_s : u"z"_s;
    const double j = axis == Axis::Y ? r.properties.jy : r.properties.jz;
    QString length;
    // Only the in-plane length comes from μ·Lc; out of the plane the critical length is written as
    // a bare value.
    if (axis == r.inPlaneAxis) {
        length = u"L_cr = μ·Lc = %1·%2 = %3 cm"_s.arg(decimalsText(r.mu, 4, separator),
                                                      fieldValueText(r.columnLength, separator),
                                                      decimalsText(b.length, 1, separator));
    } else {
        length = u"L_cr = %1 cm"_s.arg(decimalsText(b.length, 1, separator));
    }
    const QString area = areaSymbol(r);
    const QString areaNumber = fixed(areaValue(r), 2, separator);
    QStringList lines;
    lines << u"Около %1 (%2): %3; N_cr = π²·E·J_%4/L_cr² = π²·21000·%5/%6² = %7 kN"_s.arg(
        name, planeText(r, axis), length, sub, fieldValueText(j, separator),
        decimalsText(b.length, 1, separator), fixed(b.criticalForce, 1, separator));
    // The template itself goes through withSeparator before the arguments are filled in, so its
    // fixed constants 0.5 and 0.2 are written with the press's separator too.
    lines << withSeparator(u"λ̄_%1 = √(%2·f_y/N_cr) = √(%3·%4/%5) = %6; Φ = 0.5·[1 + α·(λ̄ − 0.2) + "
                           "λ̄²] = 0.5·[1 + %7·(%6 − 0.2) + %6²] = %8"_s,
                           separator)
                 .arg(sub, area, areaNumber, fyKnCm(r, separator),
                      fixed(b.criticalForce, 1, separator), fixed(b.slenderness, 4, separator),
                      decimalsText(b.alpha, 2, separator), fixed(b.phi, 4, separator));
    QString chi;
    // At λ̄ ≤ 0.2 the line states χ = 1 with that limit instead of the formula.
    if (b.slenderness <= 0.2) {
        chi = withSeparator(u"χ_%1 = 1 (λ̄ ≤ 0.2)"_s, separator).arg(sub);
    } else {
        chi = u"χ_%1 = 1/(Φ + √(Φ² − λ̄²)) = 1/(%2 + √(%2² − %3²)) = %4"_s.arg(
            sub, fixed(b.phi, 4, separator), fixed(b.slenderness, 4, separator),
            fixed(b.chi, 4, separator));
    }
    lines << chi
            + u"; N_b,%1,Rd = χ·%2·f_y/γ_M1 = %3·%4·%5/%6 = %7 kN"_s.arg(
                sub, area, fixed(b.chi, 4, separator), areaNumber, fyKnCm(r, separator),
                fixed(r.gammaM1, 2, separator), fixed(b.resistance, 1, separator));
    return lines;
}

// The governing resistance and, under N_Ed, the verdict with what governs it.
QStringList verdictLines(const ColumnResistance &r, QChar separator)
{
    QStringList lines;
    // This first line is always written; the ignored-buckling and utilisation lines need an N_Ed.
    lines << u"N_b,Rd = min(N_b,y,Rd; N_b,z,Rd) = %1 kN, изкълчване около %2 (%3)"_s.arg(
        fixed(r.bucklingResistance, 1, separator), axisName(r.governingAxis),
        planeText(r, r.governingAxis));
    if (!r.axialForce)
        return lines;
    // One line names the ignored axes: both, only y–y or only z–z.
    if (r.bucklingIgnoredY || r.bucklingIgnoredZ) {
        const QString axes = r.bucklingIgnoredY && r.bucklingIgnoredZ ? u"двете оси"_s
            : r.bucklingIgnoredY                                      ? u"y–y"_s
                                                                      : u"z–z"_s;
        // The clause's number keeps its points whatever the separator.
        lines << withSeparator(u"Изкълчването около %1 се пренебрегва: λ̄ ≤ 0.2 или "
                               "N_Ed/N_cr ≤ 0.04 (%2)"_s,
                               separator)
                     .arg(axes, u"БДС EN 1993-1-1, 6.3.1.2(4)"_s);
    }
    const QString force = decimalsText(*r.axialForce, 2, separator);
    // A utilisation of exactly 1 counts as carrying.
    const QString verdict
        = r.utilisation <= 1 ? u" ≤ 1: колоната носи"_s : u" > 1: колоната не носи"_s;
    const QString value = fixed(r.utilisation, 3, separator);
    // The utilisation is shown against whichever resistance governs: the governing axis's buckling
    // resistance or N_c,Rd.
    switch (r.governs) {
    case Governs::BucklingY:
    case Governs::BucklingZ:
        lines << u"N_Ed/N_b,%1,Rd = %2/%3 = %4"_s.arg(
                     r.governs == Governs::BucklingY ? u"y"_s : u"z"_s, force,
                     fixed(r.governs == Governs::BucklingY ? r.y.resistance : r.z.resistance, 1,
                           separator),
                     value)
                + verdict;
        break;
    case Governs::CrossSection:
        lines << u"N_Ed/N_c,Rd = %1/%2 = %3"_s.arg(
                     force, fixed(r.crossSectionResistance, 1, separator), value)
                + verdict;
        break;
    }
    return lines;
}

QString partName(const ColumnResistance &r, std::size_t k)
{
    if (resistance::isRolledI(r.section->family))
        return k == 0 ? u"стебло"_s : u"пояси"_s;
    return k == 0 ? u"стени по h"_s : u"стени по b"_s;
}

} // namespace

QString resistanceSectionText(const ResistanceCheck &check, QChar separator)
{
    if (!check.ok())
        return {};
    // ok() holds only when both results are filled, so the value is read without another test; the
    // section-wide figures are taken from the standard's result.
    const ColumnResistance &r = *check.code.value;
    QString text = u"%1, %2: f_y = %3 N/mm², клас %4"_s.arg(
        QString::fromUtf8(r.section->designation),
        QString::fromUtf8(resistance::steelName(r.steel)), fixed(r.fy, 0, separator),
        QString::number(r.properties.sectionClass));
    if (effective(r)) {
        text += u", A_eff = %1 cm² от A = %2 cm² (ефективно сечение при равномерен натиск)"_s.arg(
            fixed(r.properties.effectiveArea, 2, separator),
            fixed(r.properties.area, 2, separator));
    }
    return text;
}

QString bucklingResistanceText(const resistance::ResistanceResult &result, QChar separator)
{
    if (!result.ok())
        return {};
    const ColumnResistance &r = *result.value;
    return u"%1 kN, изкълчване около %2 (%3)"_s.arg(fixed(r.bucklingResistance, 1, separator),
                                                    axisName(r.governingAxis),
                                                    planeText(r, r.governingAxis));
}

QString utilisationText(const resistance::ResistanceResult &result, QChar separator)
{
    if (!result.ok())
        return {};
    const ColumnResistance &r = *result.value;
    if (!r.axialForce)
        return u"няма зададена N_Ed"_s;
    const QString over = r.governs == Governs::CrossSection ? u"N_c,Rd"_s : u"N_b,Rd"_s;
    return u"N_Ed/%1 = %2 — %3"_s.arg(over, fixed(r.utilisation, 3, separator),
                                      r.utilisation <= 1 ? u"носи"_s : u"не носи"_s);
}

QString resistanceDifferenceText(const ResistanceCheck &check, QChar separator)
{
    if (!check.ok())
        return {};
    // difference is a fraction, and ×100 gives per cent: 0.386 becomes 38,6 %. Below 0.05 % in
    // magnitude it would show as 0,0, so it is written as no difference.
    const double percent = check.difference * 100;
    if (std::fabs(percent) < SamePercent)
        return u"N_b,Rd с μ по БДС съвпада с тази с точното μ"_s;
    // A positive difference means the standard's μ gives the larger N_b,Rd, and the text then adds
    // a warning clause.
    return u"N_b,Rd с μ по БДС е с %1 % %2"_s.arg(
        fixed(std::fabs(percent), 1, separator),
        percent > 0 ? u"по-голяма — на страната на несигурността"_s : u"по-малка"_s);
}

QString resistanceTitle()
{
    return u"Носимоспособност на колоната (БДС EN 1993-1-1, 6.3.1)"_s;
}

QStringList resistanceLines(const ResistanceCheck &check, QChar separator)
{
    if (!check.ok())
        return {};
    // The common lines come from r alone; e is read only for its μ, in-plane axis and verdict.
    const ColumnResistance &r = *check.code.value;
    const ColumnResistance &e = *check.exact.value;
    const resistance::SectionProperties &p = r.properties;
    QStringList lines;
    // The thickness band is chosen by t alone: up to 40 mm, and otherwise the 40–80 mm band.
    lines << u"Стомана %1: f_y = %2 N/mm² (най-дебелата част t = %3 mm, %4), γ_M0 = %5, "
             "γ_M1 = %6"_s.arg(QString::fromUtf8(resistance::steelName(r.steel)),
                               fixed(r.fy, 0, separator), decimalsText(r.thickness, 1, separator),
                               r.thickness <= 40 ? u"t ≤ 40 mm"_s : u"40 < t ≤ 80 mm"_s,
                               fixed(r.gammaM0, 2, separator), fixed(r.gammaM1, 2, separator));
    lines << u"Сечение %1: A = %2 cm², J_y = %3 cm4, J_z = %4 cm4, i_y = √(J_y/A) = %5 cm, "
             "i_z = √(J_z/A) = %6 cm"_s.arg(
                 QString::fromUtf8(r.section->designation), fixed(p.area, 2, separator),
                 fieldValueText(p.jy, separator), fieldValueText(p.jz, separator),
                 fixed(p.radiusY, 2, separator), fixed(p.radiusZ, 2, separator));
    QStringList parts;
    // Each plate part gets its c/t and class, and class 4 also adds λ̄_p and ρ.
    for (std::size_t k = 0; k < p.parts.size(); ++k) {
        const resistance::PlatePart &part = p.parts[k];
        QString text
            = u"%1 c/t = %2 → клас %3"_s.arg(partName(r, k), fixed(part.slenderness, 1, separator),
                                             QString::number(part.sectionClass));
        if (effective(r))
            text += u" (λ̄_p = %1, ρ = %2)"_s.arg(fixed(part.plateSlenderness, 3, separator),
                                                 fixed(part.rho, 3, separator));
        parts << text;
    }
    lines << u"Клас при натиск, ε = √(235/f_y) = %1: %2; сечението е клас %3"_s.arg(
        fixed(p.epsilon, 3, separator), parts.join(u", "_s), QString::number(p.sectionClass));
    if (effective(r)) {
        lines << u"Ефективно сечение по БДС EN 1993-1-5, 4.4, при равномерен натиск: "
                 "A_eff = A − Σ(1 − ρ)·c·t = %1 cm²"_s.arg(fixed(p.effectiveArea, 2, separator));
    }
    lines << u"Криви на изкълчване: y–y „%1“ (α = %2), z–z „%3“ (α = %4)"_s.arg(
        QString::fromUtf8(resistance::curveName(r.curves.y)), decimalsText(r.y.alpha, 2, separator),
        QString::fromUtf8(resistance::curveName(r.curves.z)),
        decimalsText(r.z.alpha, 2, separator));
    lines << u"N_c,Rd = %1·f_y/γ_M0 = %2·%3/%4 = %5 kN (f_y = %3 kN/cm², E = 21000 kN/cm²)"_s.arg(
        areaSymbol(r), fixed(areaValue(r), 2, separator), fyKnCm(r, separator),
        fixed(r.gammaM0, 2, separator), fixed(r.crossSectionResistance, 1, separator));
    // Out of the plane the length is the user's, the same with either μ.
    const Axis outOfPlane = r.inPlaneAxis == Axis::Y ? Axis::Z : Axis::Y;
    // The out-of-plane axis is written once, before the two μ blocks.
    lines << axisLines(r, outOfPlane, separator);
    // The standard's result comes first and then the exact one, each with its μ heading, in-plane
    // axis lines and verdict.
    for (const ColumnResistance *with : {&r, &e}) {
        lines << (with == &r ? u"С μ по БДС = %1:"_s : u"С точното μ = %1:"_s)
                     .arg(decimalsText(with->mu, 4, separator));
        lines << axisLines(*with, with->inPlaneAxis, separator);
        lines << verdictLines(*with, separator);
    }
    // The difference text cannot be empty here, since ok() was checked at the top.
    lines << u"Разлика: "_s + resistanceDifferenceText(check, separator) + u"."_s;
    return lines;
}

} // namespace tarvel::check
