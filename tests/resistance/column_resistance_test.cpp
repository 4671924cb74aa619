// The column's resistance from a catalogue section: the check values through the whole path
// (with the catalogue's four-figure J and check values of four or five figures, each good to
// 0.05 %, hence a tolerance of 0.1 %), the class 4 IPE, the curves
// at their boundaries, the steel's thickness step, the exemption of 6.3.1.2(4), and the refusals.

#include "resistance/column_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tarvel::resistance {
namespace {

constexpr double kCatalogueTolerance = 0.001; // relative

ColumnResistance resistance(const ColumnInput &input, double mu)
{
    ResistanceResult result = columnResistance(input, mu);
    EXPECT_TRUE(result.ok()) << result.reason;
    return result.value.value_or(ColumnResistance {});
}

void expectClose(double actual, double expected, const char *what)
{
    EXPECT_NEAR(actual, expected, kCatalogueTolerance * expected) << what;
}

TEST(ColumnResistance, Heb200BothAxes)
{
    const ColumnResistance r = resistance(
        {.designation = "HEB 200", .steel = SteelGrade::S235, .columnLength = 600}, 2.46);
    EXPECT_EQ(r.fy, 235);
    EXPECT_EQ(r.properties.sectionClass, 1);
    EXPECT_EQ(r.properties.effectiveArea, r.properties.area);
    expectClose(r.properties.area, 78.08, "A");
    EXPECT_EQ(r.curves.y, BucklingCurve::B);
    EXPECT_EQ(r.curves.z, BucklingCurve::C);
    EXPECT_DOUBLE_EQ(r.y.length, 1476);
    EXPECT_EQ(r.z.length, 600); // out of the plane: Lc unless given
    expectClose(r.y.criticalForce, 541.9, "N_cr,y");
    expectClose(r.y.resistance, 445.1, "N_b,y,Rd");
    expectClose(r.z.criticalForce, 1153.4, "N_cr,z");
    expectClose(r.z.resistance, 744.2, "N_b,z,Rd");
    EXPECT_EQ(r.governingAxis, Axis::Y);
    EXPECT_EQ(r.bucklingResistance, r.y.resistance);
    expectClose(r.crossSectionResistance, 78.08 * 23.5, "N_c,Rd");
    EXPECT_FALSE(r.axialForce.has_value());
}

TEST(ColumnResistance, SquareHollowSection)
{
    const ColumnResistance r = resistance({.designation = "SHS 150x150x6",
                                           .steel = SteelGrade::S355,
                                           .columnLength = 500,
                                           .outOfPlaneLength = 2.84 * 500},
                                          2.84);
    EXPECT_EQ(r.fy, 355);
    EXPECT_EQ(r.properties.sectionClass, 1);
    expectClose(r.properties.area, 33.63, "A");
    EXPECT_EQ(r.curves.y, BucklingCurve::C);
    EXPECT_EQ(r.curves.z, BucklingCurve::C);
    expectClose(r.y.criticalForce, 117.8, "N_cr");
    expectClose(r.y.chi, 0.0852, "chi");
    expectClose(r.bucklingResistance, 101.7, "N_b,Rd");
}

// The worked example of the steel-buildings design guide: the weak axis governs over a shorter
// length.
TEST(ColumnResistance, WeakAxisGovernsOverAShorterLength)
{
    const ColumnResistance r
        = resistance({.designation = "HEB 300", .columnLength = 800, .outOfPlaneLength = 560}, 1.0);
    expectClose(r.y.criticalForce, 8151.2, "N_cr,y");
    expectClose(r.z.criticalForce, 5657.4, "N_cr,z");
    EXPECT_NEAR(r.y.chi, 0.808, 0.0005);
    EXPECT_NEAR(r.z.chi, 0.6705, 0.0005);
    EXPECT_EQ(r.governingAxis, Axis::Z);
    expectClose(r.bucklingResistance, 2347.7, "N_b,z,Rd");
}

// The frame's plane may hold the weak axis: μ·Lc then acts about z–z and the out-of-plane length
// about y–y.
TEST(ColumnResistance, InPlaneAxisTakesTheFrameLength)
{
    const ColumnResistance r = resistance({.designation = "HEB 200",
                                           .columnLength = 300,
                                           .inPlaneAxis = Axis::Z,
                                           .outOfPlaneLength = 450},
                                          2.0);
    EXPECT_EQ(r.z.length, 600);
    EXPECT_EQ(r.y.length, 450);
    EXPECT_EQ(r.z.curve, BucklingCurve::C);
    EXPECT_EQ(r.y.curve, BucklingCurve::B);
}

// HEB 200, 6 m, S235, n = 0.5, beams on rollers: the standard's μ against the exact one of the
// frame, hinged foot (2.653 and 3.179) and fixed foot (√(1.06/0.64) = 1.2870 and 1.4446, the root
// of v·cot v = −1.5). With the hinged foot the frame's plane governs and the standard's μ
// promises 39 % more than the frame holds; with the fixed foot the weak axis over Lc governs
// both ways (744 kN), and the verdict does not change.
TEST(ColumnResistance, BothWaysWithTheDifference)
{
    const struct
    {
        const char *name;
        double codeMu, exactMu;
        double codeInPlane, exactInPlane; // N_b,y,Rd, kN
        Axis governing;
        double difference;
        double force; // N_Ed, kN
        bool codeSafe, exactSafe;
    } cases[] = {
        {"hinged foot", 2.653, 3.179, 389.6, 281.0, Axis::Y, 389.6 / 281.0 - 1, 300, true, false},
        {"fixed foot", 1.2870, 1.4446, 1139.2, 1003.5, Axis::Z, 0, 700, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnInput input {
            .designation = "HEB 200", .columnLength = 600, .axialForce = c.force};
        const ResistanceComparison both = compareResistance(input, c.codeMu, c.exactMu);
        ASSERT_TRUE(both.code.ok() && both.exact.ok());
        const ColumnResistance &code = *both.code.value;
        const ColumnResistance &exact = *both.exact.value;
        EXPECT_EQ(code.mu, c.codeMu);
        EXPECT_EQ(exact.mu, c.exactMu);
        expectClose(code.y.resistance, c.codeInPlane, "N_b,y,Rd, standard's mu");
        expectClose(exact.y.resistance, c.exactInPlane, "N_b,y,Rd, exact mu");
        EXPECT_EQ(code.z.resistance, exact.z.resistance); // μ acts in the frame's plane only
        EXPECT_EQ(code.governingAxis, c.governing);
        EXPECT_EQ(exact.governingAxis, c.governing);
        EXPECT_NEAR(both.difference, c.difference, 0.002);
        EXPECT_EQ(code.utilisation < 1, c.codeSafe) << code.utilisation;
        EXPECT_EQ(exact.utilisation < 1, c.exactSafe) << exact.utilisation;
    }

    const ColumnInput input {.designation = "HEB 200", .columnLength = 600};
    const ResistanceComparison refused = compareResistance(input, 2.653, 0);
    EXPECT_TRUE(refused.code.ok());
    EXPECT_EQ(refused.exact.error, ResistanceError::InvalidFactor);
    EXPECT_EQ(refused.difference, 0);
}

TEST(ColumnResistance, ClassFourIpeUsesTheEffectiveArea)
{
    const ColumnResistance r = resistance(
        {.designation = "IPE 300", .steel = SteelGrade::S355, .columnLength = 400}, 1.0);
    const SectionProperties &p = r.properties;
    EXPECT_EQ(p.sectionClass, 4);
    EXPECT_EQ(p.parts[0].sectionClass, 4); // web
    EXPECT_EQ(p.parts[1].sectionClass, 1); // flanges
    EXPECT_NEAR(p.parts[0].plateSlenderness, 0.758, 0.0005);
    EXPECT_NEAR(p.parts[0].rho, 0.937, 0.0005);
    EXPECT_EQ(p.parts[1].rho, 1);
    EXPECT_NEAR(p.area, 53.81, 0.005);
    EXPECT_NEAR(p.effectiveArea, 52.69, 0.005);
    EXPECT_NEAR(r.crossSectionResistance, p.effectiveArea * 35.5, 1e-9);
    // λ̄ and N_b,Rd with A_eff, N_cr with the gross section.
    EXPECT_NEAR(r.y.slenderness, std::sqrt(p.effectiveArea * 35.5 / r.y.criticalForce), 1e-12);
    EXPECT_NEAR(r.y.resistance, r.y.chi * p.effectiveArea * 35.5, 1e-9);

    // The same section in S235 is class 2 and keeps its whole area.
    const ColumnResistance s235 = resistance({.designation = "IPE 300", .columnLength = 400}, 1.0);
    EXPECT_EQ(s235.properties.sectionClass, 2);
    EXPECT_EQ(s235.properties.effectiveArea, s235.properties.area);
}

TEST(ColumnResistance, CurvesAtTheirBoundaries)
{
    const struct
    {
        const char *designation;
        BucklingCurve y, z;
    } cases[] = {
        {"HEB 340", BucklingCurve::B, BucklingCurve::C},
        {"HEB 360", BucklingCurve::B, BucklingCurve::C}, // h/b = 1.2 exactly
        {"HEB 400", BucklingCurve::A, BucklingCurve::B},
        {"HEA 360", BucklingCurve::B, BucklingCurve::C},
        {"HEA 400", BucklingCurve::A, BucklingCurve::B},
        {"IPE 80", BucklingCurve::A, BucklingCurve::B},
        {"HEB 1000", BucklingCurve::A, BucklingCurve::B},
        {"SHS 20x20x2", BucklingCurve::C, BucklingCurve::C},
        {"RHS 400x300x16", BucklingCurve::C, BucklingCurve::C},
    };
    for (const auto &c : cases) {
        const SectionGeometry *section = findSection(c.designation);
        ASSERT_NE(section, nullptr) << c.designation;
        const BucklingCurves curves = bucklingCurves(*section);
        EXPECT_EQ(curves.y, c.y) << c.designation;
        EXPECT_EQ(curves.z, c.z) << c.designation;
    }
    // Beyond the catalogue: thick flanges move a rolled I down the table.
    SectionGeometry thick = *findSection("HEB 400");
    thick.tf = 40.5;
    EXPECT_EQ(bucklingCurves(thick).y, BucklingCurve::B);
    EXPECT_EQ(bucklingCurves(thick).z, BucklingCurve::C);
    thick = *findSection("HEB 300");
    thick.tf = 101;
    EXPECT_EQ(bucklingCurves(thick).y, BucklingCurve::D);
    EXPECT_EQ(bucklingCurves(thick).z, BucklingCurve::D);
}

TEST(Steel, YieldStrengthStepsAtFortyMillimetres)
{
    const struct
    {
        SteelGrade grade;
        double thickness;
        std::optional<double> fy;
    } cases[] = {
        {SteelGrade::S235, 3, 235},
        {SteelGrade::S235, 40, 235},
        {SteelGrade::S235, 40.01, 215},
        {SteelGrade::S235, 80, 215},
        {SteelGrade::S275, 40, 275},
        {SteelGrade::S275, 41, 255},
        {SteelGrade::S355, 40, 355},
        {SteelGrade::S355, 63, 335},
        {SteelGrade::S355, 80.01, std::nullopt},
        {SteelGrade::S235, 0, std::nullopt},
        {SteelGrade::S235, -5, std::nullopt},
        {SteelGrade::S235, NAN, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yieldStrength(c.grade, c.thickness), c.fy)
            << steelName(c.grade) << ", t = " << c.thickness;
}

// The thickest part sets f_y: the flange of a rolled I, the wall of a hollow section. The
// catalogue's thickest flange is 36 mm, so the step shows only on a section made thicker.
TEST(Steel, ThickestPartSetsTheYieldStrength)
{
    const ColumnResistance heb1000 = resistance(
        {.designation = "HEB 1000", .steel = SteelGrade::S355, .columnLength = 500}, 1.0);
    EXPECT_EQ(heb1000.thickness, 36);
    EXPECT_EQ(heb1000.fy, 355);
    const ColumnResistance shs = resistance(
        {.designation = "SHS 500x500x20", .steel = SteelGrade::S275, .columnLength = 500}, 1.0);
    EXPECT_EQ(shs.thickness, 20);
    EXPECT_EQ(shs.fy, 275);
}

TEST(Steel, GradesByName)
{
    EXPECT_EQ(parseSteelGrade("S235").grade, SteelGrade::S235);
    EXPECT_EQ(parseSteelGrade(" s275\t").grade, SteelGrade::S275);
    EXPECT_EQ(parseSteelGrade("S355").grade, SteelGrade::S355);
    for (const char *bad : {"S460", "", "S 235", "S2355", "235"}) {
        const SteelParse parsed = parseSteelGrade(bad);
        EXPECT_FALSE(parsed.grade.has_value()) << "'" << bad << "'";
        EXPECT_NE(parsed.reason.find("S235, S275 и S355"), std::string::npos) << parsed.reason;
    }
    EXPECT_NE(parseSteelGrade("S460").reason.find("„S460“"), std::string::npos);
}

// γ_M0 divides N_c,Rd and γ_M1 the buckling resistances; both are kept in the result.
TEST(ColumnResistance, PartialFactorsAreAppliedAndEchoed)
{
    const ColumnInput plain {.designation = "HEB 200", .columnLength = 600};
    ColumnInput factored = plain;
    factored.gammaM0 = 1.05;
    factored.gammaM1 = 1.15;
    const ColumnResistance a = resistance(plain, 2.46);
    const ColumnResistance b = resistance(factored, 2.46);
    EXPECT_EQ(a.gammaM0, 1.0);
    EXPECT_EQ(a.gammaM1, 1.0);
    EXPECT_EQ(b.gammaM0, 1.05);
    EXPECT_EQ(b.gammaM1, 1.15);
    EXPECT_DOUBLE_EQ(b.crossSectionResistance, a.crossSectionResistance / 1.05);
    EXPECT_DOUBLE_EQ(b.y.resistance, a.y.resistance / 1.15);
    EXPECT_DOUBLE_EQ(b.z.resistance, a.z.resistance / 1.15);
}

// 6.3.1.2(4): buckling about an axis may be ignored when λ̄ ≤ 0.2 or N_Ed/N_cr ≤ 0.04; the
// cross-section's resistance then applies. HEB 200, Lc 600 cm, μ 2.46: N_cr,y 541.9 kN and
// N_cr,z 1153.4 kN.
TEST(ColumnResistance, BucklingIgnoredUnderTheExemption)
{
    const struct
    {
        const char *name;
        double columnLength, mu, force;
        bool ignoredY, ignoredZ;
        Governs governs;
    } cases[] = {
        {"small force: both ratios at most 0.04", 600, 2.46, 21, true, true, Governs::CrossSection},
        {"y ratio above 0.04, z ratio below", 600, 2.46, 30, false, true, Governs::BucklingY},
        {"both above", 600, 2.46, 300, false, false, Governs::BucklingY},
        {"short column: slenderness at most 0.2", 40, 1.0, 1500, true, true, Governs::CrossSection},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnResistance r = resistance(
            {.designation = "HEB 200", .columnLength = c.columnLength, .axialForce = c.force},
            c.mu);
        EXPECT_EQ(r.bucklingIgnoredY, c.ignoredY);
        EXPECT_EQ(r.bucklingIgnoredZ, c.ignoredZ);
        EXPECT_EQ(r.governs, c.governs);
        const double against = c.governs == Governs::CrossSection ? r.crossSectionResistance
            : c.governs == Governs::BucklingY                     ? r.y.resistance
                                                                  : r.z.resistance;
        EXPECT_DOUBLE_EQ(r.utilisation, c.force / against);
        ASSERT_TRUE(r.axialForce.has_value());
        EXPECT_EQ(*r.axialForce, c.force);
    }
}

TEST(ColumnResistance, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ColumnInput good {.designation = "HEB 200", .columnLength = 600, .axialForce = 100};
    const struct
    {
        const char *name;
        std::function<void(ColumnInput &)> change;
        double mu;
        ResistanceError error;
        const char *says; // part of the reason
    } cases[] = {
        {"unknown section", [](ColumnInput &in) { in.designation = "HEB 210"; }, 2,
         ResistanceError::UnknownSection, "„HEB 210“"},
        {"zero length", [](ColumnInput &in) { in.columnLength = 0; }, 2,
         ResistanceError::InvalidLength, "Lc"},
        {"negative length", [](ColumnInput &in) { in.columnLength = -600; }, 2,
         ResistanceError::InvalidLength, "Lc"},
        {"length not a number", [nan](ColumnInput &in) { in.columnLength = nan; }, 2,
         ResistanceError::InvalidLength, "Lc"},
        {"zero out-of-plane length", [](ColumnInput &in) { in.outOfPlaneLength = 0; }, 2,
         ResistanceError::InvalidLength, "извън равнината"},
        {"zero mu", [](ColumnInput &) {}, 0, ResistanceError::InvalidFactor, "μ"},
        {"infinite mu", [](ColumnInput &) {}, inf, ResistanceError::InvalidFactor, "μ"},
        {"zero gamma M1", [](ColumnInput &in) { in.gammaM1 = 0; }, 2,
         ResistanceError::InvalidFactor, "γM1"},
        {"negative gamma M0", [](ColumnInput &in) { in.gammaM0 = -1; }, 2,
         ResistanceError::InvalidFactor, "γM0"},
        {"zero force", [](ColumnInput &in) { in.axialForce = 0; }, 2, ResistanceError::InvalidForce,
         "NEd"},
        {"tension", [](ColumnInput &in) { in.axialForce = -100; }, 2, ResistanceError::InvalidForce,
         "NEd"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ColumnInput input = good;
        c.change(input);
        const ResistanceResult result = columnResistance(input, c.mu);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
        EXPECT_NE(result.reason.find(c.says), std::string::npos) << result.reason;
    }
    ASSERT_TRUE(columnResistance(good, 2).ok());
}

} // namespace
} // namespace tarvel::resistance
