/*
 * Writes a resistance check three ways: one JSON object per result, the twenty CSV fields under
 * kResistanceColumns, and labelled Bulgarian lines. Each number is formatted first with a point,
 * and withSeparator then swaps that point for the separator in use, so JSON and local text share
 * one formatting path. muFields gathers the figures that depend on μ in one order, so the CSV
 * fills the standard's and the exact μ's columns through the same function. plainResistance prints
 * the steel and section data once, then muLines for each μ, and then the difference.
 */
#include "command/resistance_report.h"

#include "command/report.h"
#include "command/text_encoding.h"

#include <array>
#include <charconv>

namespace tarvel::command {

namespace {

using resistance::ColumnResistance;
using resistance::ResistanceResult;

// Only the first point is replaced, and the separator is encoded as UTF-8, so a non-ASCII
// separator takes several bytes. For example, "12.5" with ',' becomes "12,5". A text with no
// point, such as "?" or "3", comes back unchanged.
std::string withSeparator(std::string text, char16_t decimalSeparator)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, toUtf8(std::u16string(1, decimalSeparator)));
    return text;
}

// value with the given decimals and a point; never "-0.0", which reads as a sign.
std::string fixedWithPoint(double value, int decimals)
{
    // 400 characters hold any finite double in fixed notation, since the largest has 309 integer
    // digits. If to_chars still fails, the result is "?". For example, -0.04 with one decimal
    // prints "-0.0". Only '-', '0' and '.' remain in that text, so the sign is dropped and the
    // result is "0.0".
    std::array<char, 400> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "?";
    std::string text(buffer.data(), end);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string fixed(double value, int decimals, char16_t decimalSeparator)
{
    return withSeparator(fixedWithPoint(value, decimals), decimalSeparator);
}

// Six significant digits, as the μ lines show the exact μ.
std::string significant(double value, char16_t decimalSeparator)
{
    // For example, 2.3456789 becomes "2.34568". Very large or very small values may come out in
    // exponent form such as "1e-05".
    std::array<char, 64> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, 6);
    return withSeparator(error == std::errc() ? std::string(buffer.data(), end) : "?",
                         decimalSeparator);
}

// A share as a percentage with one decimal and its sign; zero has none.
std::string signedPercent(double fraction, char16_t decimalSeparator)
{
    // For example, 0.0234 gives "2.3" and then "+2.3". A value of -0.0004 gives "-0.0", which
    // fixedWithPoint turns into "0.0". That text holds only zeros and a point, so it gets no '+'.
    std::string text = fixedWithPoint(fraction * 100, 1);
    if (!text.starts_with('-') && text.find_first_not_of("0.") != std::string::npos)
        text.insert(0, "+");
    return withSeparator(text, decimalSeparator);
}

const char *axisName(resistance::Axis axis)
{
    return axis == resistance::Axis::Y ? "y–y" : "z–z";
}

// Each plate part with its c/t and class, and its ρ in a class 4 section: "стебло c/t = 35,0 →
// клас 4 (ρ = 0,937), пояси c/t = 5,3 → клас 1 (ρ = 1,000)".
std::string partLine(const ColumnResistance &r, char16_t separator)
{
    const bool rolled = resistance::isRolledI(r.section->family);
    const char *names[2] = {rolled ? "стебло" : "стени по h", rolled ? "пояси" : "стени по b"};
    std::string out;
    for (std::size_t k = 0; k < 2; ++k) {
        const resistance::PlatePart &part = r.properties.parts[k];
        out += std::string(k == 0 ? "" : ", ") + names[k]
            + " c/t = " + fixed(part.slenderness, 1, separator) + " → клас "
            + std::to_string(part.sectionClass);
        if (r.properties.sectionClass == 4)
            out += " (ρ = " + fixed(part.rho, 3, separator) + ")";
    }
    return out;
}

// The figures that depend on μ, in one fixed order for JSON and CSV.
struct MuFields
{
    std::string chiY, chiZ, resistanceY, resistanceZ, resistance, utilisation;
};

// number is any callable from double to string, so JSON passes shortestNumber and the CSV passes
// localNumber. Utilisation is an empty string when there is no axial force.
MuFields muFields(const ColumnResistance &r, const auto &number)
{
    return {number(r.y.chi),
            number(r.z.chi),
            number(r.y.resistance),
            number(r.z.resistance),
            number(r.bucklingResistance),
            r.axialForce ? number(r.utilisation) : std::string()};
}

std::string axisLine(const resistance::AxisBuckling &axis, const char *name, bool inPlane,
                     char16_t separator)
{
    return std::string("  ") + name + (inPlane ? " (в равнината на рамката)" : " (извън равнината)")
        + ": Lcr = " + fixed(axis.length, 1, separator)
        + " cm, Ncr = " + fixed(axis.criticalForce, 1, separator) + " kN, λ̄ = "
        + fixed(axis.slenderness, 3, separator) + ", χ = " + fixed(axis.chi, 3, separator)
        + ", Nb,Rd = " + fixed(axis.resistance, 1, separator) + " kN\n";
}

// The lines of one μ: both axes, the governing resistance and, under N_Ed, the verdict.
std::string muLines(const ColumnResistance &r, char16_t separator)
{
    // Only one axis is in the frame's plane: the axis line for Y gets the in-plane label exactly
    // when inPlaneAxis is Y, and the Z line gets the other label.
    const bool yInPlane = r.inPlaneAxis == resistance::Axis::Y;
    std::string out
        = axisLine(r.y, "y–y", yInPlane, separator) + axisLine(r.z, "z–z", !yInPlane, separator);
    out += "  Nb,Rd = " + fixed(r.bucklingResistance, 1, separator) + " kN ("
        + axisName(r.governingAxis) + ")\n";
    // Without N_Ed the lines end at the governing resistance, with no utilisation and no verdict.
    if (!r.axialForce)
        return out;
    const std::string force = fixed(*r.axialForce, 1, separator);
    const std::string utilisation = fixed(r.utilisation, 3, separator);
    // The denominator follows what governs: that axis's buckling resistance, or the cross-section
    // resistance. The verdict after it compares the stored utilisation with 1, not the printed
    // rounding of it.
    switch (r.governs) {
    case resistance::Governs::BucklingY:
    case resistance::Governs::BucklingZ:
        out += "  NEd/Nb,Rd = " + force + "/"
            + fixed(r.governs == resistance::Governs::BucklingY ? r.y.resistance : r.z.resistance,
                    1, separator)
            + " = " + utilisation;
        break;
    case resistance::Governs::CrossSection:
        out += "  NEd/Nc,Rd = " + force + "/" + fixed(r.crossSectionResistance, 1, separator)
            + " = " + utilisation;
        break;
    }
    out += r.utilisation <= 1 ? " ≤ 1: носи\n" : " > 1: НЕ НОСИ\n";
    if (r.bucklingIgnoredY || r.bucklingIgnoredZ) {
        out += "  Изкълчването около ";
        out += r.bucklingIgnoredY && r.bucklingIgnoredZ ? "двете оси"
            : r.bucklingIgnoredY                        ? "y–y"
                                                        : "z–z";
        // The limits 0.2 and 0.04 are assembled around the separator in use, so they read like the
        // other numbers.
        out += " се пренебрегва: λ̄ ≤ 0" + toUtf8(std::u16string(1, separator)) + "2 или NEd/Ncr ≤ 0"
            + toUtf8(std::u16string(1, separator)) + "04 (БДС EN 1993-1-1, 6.3.1.2(4))\n";
    }
    return out;
}

} // namespace

std::string jsonResistance(const ResistanceResult &result)
{
    // A result without a value becomes the JSON literal null rather than an object.
    if (!result.ok())
        return "null";
    const ColumnResistance &r = *result.value;
    const MuFields mu = muFields(r, [](double v) { return shortestNumber(v); });
    // A_eff has a value only in class 4; in every other class it is null.
    const bool effective = r.properties.sectionClass == 4;
    return "{\"steel\":" + jsonString(resistance::steelName(r.steel)) + ",\"f_y\":"
        + shortestNumber(r.fy) + ",\"class\":" + std::to_string(r.properties.sectionClass)
        + ",\"A\":" + shortestNumber(r.properties.area)
        + ",\"A_eff\":" + (effective ? shortestNumber(r.properties.effectiveArea) : "null")
        + ",\"curve_y\":" + jsonString(resistance::curveName(r.curves.y))
        + ",\"curve_z\":" + jsonString(resistance::curveName(r.curves.z)) + ",\"chi_y\":" + mu.chiY
        + ",\"chi_z\":" + mu.chiZ + ",\"N_b_Rd_y\":" + mu.resistanceY
        + ",\"N_b_Rd_z\":" + mu.resistanceZ + ",\"N_b_Rd\":" + mu.resistance
        + ",\"utilisation\":" + (r.axialForce ? mu.utilisation : "null") + "}";
}

std::vector<std::string> csvResistance(const ResistanceCheck &check, char16_t decimalSeparator)
{
    // All fields start empty. A failed standard result therefore leaves fields 0–11 empty, and an
    // exact result that is missing or failed leaves 12–17 empty. The CSV has no steel name, unlike
    // the JSON object, because the columns begin at f_y.
    std::vector<std::string> fields(kResistanceColumns.size());
    const auto number = [decimalSeparator](double v) { return localNumber(v, decimalSeparator); };
    if (check.code.ok()) {
        const ColumnResistance &r = *check.code.value;
        const MuFields mu = muFields(r, number);
        const bool effective = r.properties.sectionClass == 4;
        const std::string values[] = {
            number(r.fy),
            std::to_string(r.properties.sectionClass),
            number(r.properties.area),
            effective ? number(r.properties.effectiveArea) : std::string(),
            resistance::curveName(r.curves.y),
            resistance::curveName(r.curves.z),
            mu.chiY,
            mu.chiZ,
            mu.resistanceY,
            mu.resistanceZ,
            mu.resistance,
            mu.utilisation,
        };
        std::copy(std::begin(values), std::end(values), fields.begin());
    }
    if (check.exact && check.exact->ok()) {
        const MuFields mu = muFields(*check.exact->value, number);
        const std::string values[]
            = {mu.chiY, mu.chiZ, mu.resistanceY, mu.resistanceZ, mu.resistance, mu.utilisation};
        // The exact μ's six figures go to fields 12–17. Field 18 is the difference, written only
        // when both results have values; field 19 is the reason, which is empty for a complete
        // check.
        std::copy(std::begin(values), std::end(values), fields.begin() + 12);
        if (check.code.ok())
            fields[18] = number(check.difference);
    }
    fields[19] = check.reason();
    return fields;
}

std::string plainResistance(const ResistanceCheck &check, const std::string &muText,
                            char16_t separator)
{
    std::string out = "Носимоспособност на колоната (БДС EN 1993-1-1, 6.3.1):\n";
    // When the standard result failed, the block is just the heading and the reason; no section
    // data is printed.
    if (!check.code.ok()) {
        out += "  не е изчислена: " + check.reason() + "\n";
        return out;
    }
    const ColumnResistance &r = *check.code.value;
    const resistance::SectionProperties &p = r.properties;
    out += std::string("Стомана ") + resistance::steelName(r.steel)
        + ": fy = " + fixed(r.fy, 0, separator) + " N/mm² (t = " + fixed(r.thickness, 1, separator)
        + " mm), γM0 = " + fixed(r.gammaM0, 2, separator)
        + ", γM1 = " + fixed(r.gammaM1, 2, separator) + "\n";
    out += std::string("Сечение ") + r.section->designation + ", клас "
        + std::to_string(p.sectionClass) + ": A = " + fixed(p.area, 2, separator) + " cm², iy = "
        + fixed(p.radiusY, 2, separator) + " cm, iz = " + fixed(p.radiusZ, 2, separator) + " cm\n";
    out += "Класове на частите при натиск: " + partLine(r, separator) + "\n";
    if (p.sectionClass == 4)
        out += "Ефективно сечение по БДС EN 1993-1-5, 4.4, при равномерен натиск: Aeff = "
            + fixed(p.effectiveArea, 2, separator) + " cm²\n";
    out += std::string("Криви на изкълчване: y–y ") + resistance::curveName(r.curves.y) + ", z–z "
        + resistance::curveName(r.curves.z) + "\n";
    out += std::string("Nc,Rd = ") + (p.sectionClass == 4 ? "Aeff" : "A")
        + "·fy/γM0 = " + fixed(r.crossSectionResistance, 1, separator) + " kN\n";

    out += "С μ по БДС = " + muText + ":\n" + muLines(r, separator);
    // Without an exact μ, the block ends after the standard's lines. A failed exact result adds
    // one line with its reason instead of its figures.
    if (!check.exact)
        return out;
    if (!check.exact->ok()) {
        out += "С точно μ: не е изчислена: " + check.exact->reason + "\n";
        return out;
    }
    const ColumnResistance &e = *check.exact->value;
    // The exact μ is named by six significant digits, while the standard's μ uses the text the
    // caller passes in as muText.
    out += "С точно μ = " + significant(e.mu, separator) + ":\n" + muLines(e, separator);
    out += "Разлика в Nb,Rd = " + signedPercent(check.difference, separator) + " %\n";
    return out;
}

} // namespace tarvel::command
