/*
 * Verifies the closed-form second moments of area used for hollow sections: a rounded rectangle, a
 * rounded tube taken as the outer minus the inner rounded rectangle, and the cold-formed
 * corner-radius rule. The rounded-rectangle formula is checked against Simpson integration and
 * against the rectangle and circle it reduces to. When the shared facts file is present, the
 * radius rule and the tube formula, formatted to four significant figures, must reproduce every
 * SHS and RHS row in it.
 */
#include "catalogue/hollow_section.h"
#include "catalogue/section_facts.h"
#include "catalogue/significant_figures.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvel::catalogue {
namespace {

// The same second moment by brute force: integrate y^2 times the shape's width at height y.
double integratedSecondMoment(double width, double depth, double radius)
{
    // d is the half-height of the straight sides; above it, the width narrows through the two
    // corner arcs.
    const double d = depth / 2.0 - radius;
    const auto widthAt = [&](double y) {
        // Inside a corner band each side loses radius minus the arc's half-chord sqrt(r² − a²).
        // The max keeps rounding at the very top from taking a root of a tiny negative.
        const double above = std::abs(y) - d;
        if (above <= 0.0)
            return width;
        return width - 2.0 * radius
            + 2.0 * std::sqrt(std::max(0.0, radius * radius - above * above));
    };
    // Simpson's rule needs an even number of intervals.
    constexpr int steps = 200000; // Simpson's rule, even count
    const double h = depth / steps;
    double sum = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double y = -depth / 2.0 + i * h;
        // Simpson weights: 1 at both ends, then 4 and 2 alternately, starting with 4 at i = 1.
        const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * y * y * widthAt(y);
    }
    return sum * h / 3.0;
}

struct ShapeCase
{
    const char *name;
    double width, depth, radius;
};

TEST(RoundedRectangle, MatchesIntegrationOverItsWidth)
{
    const ShapeCase cases[] = {
        {"sharp corners", 30.0, 50.0, 0.0},
        {"small radius, deep", 40.0, 120.0, 4.0},
        {"large radius, wide", 200.0, 60.0, 25.0},
        {"stadium", 20.0, 80.0, 10.0},
        {"circle", 40.0, 40.0, 20.0},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const double exact = roundedRectangleSecondMoment(c.width, c.depth, c.radius);
        // The tolerance is relative: one part in ten million of the closed-form value.
        EXPECT_NEAR(exact, integratedSecondMoment(c.width, c.depth, c.radius), exact * 1e-7);
    }
}

TEST(RoundedRectangle, ReducesToTextbookShapes)
{
    // With a radius of 0 the shape is the plain rectangle bd³/12: 30 × 50³ / 12 = 312500.
    EXPECT_DOUBLE_EQ(roundedRectangleSecondMoment(30.0, 50.0, 0.0),
                     30.0 * 50.0 * 50.0 * 50.0 / 12.0);
    const double d = 40.0;
    // A square whose corner radius is half its side is a circle of diameter d, so the result must
    // be πd⁴/64.
    EXPECT_DOUBLE_EQ(roundedRectangleSecondMoment(d, d, d / 2.0),
                     std::numbers::pi * d * d * d * d / 64.0);
}

TEST(RoundedTube, IsOuterShapeLessInnerShape)
{
    // RHS 100x50x4 bent about its strong axis: outer radius 8, inner radius 4.
    const double tube = roundedTubeSecondMoment(50.0, 100.0, 4.0, 8.0);
    // The inner shape is the outer one shrunk by the 4 mm wall on each side: 50 − 8 = 42, 100 − 8
    // = 92, with an inner radius of 8 − 4 = 4.
    EXPECT_DOUBLE_EQ(tube,
                     roundedRectangleSecondMoment(50.0, 100.0, 8.0)
                         - roundedRectangleSecondMoment(42.0, 92.0, 4.0));
    // Swapping width and depth bends the tube about its weak axis, which gives the smaller moment.
    EXPECT_GT(tube, roundedTubeSecondMoment(100.0, 50.0, 4.0, 8.0));
}

TEST(ColdFormedRadius, StepsAtSixAndTenMillimetres)
{
    const struct
    {
        double wall, radius;
    } cases[] = {{2.0, 4.0},   {6.0, 12.0},  {6.3, 15.75}, {8.0, 20.0},
                 {10.0, 25.0}, {12.0, 36.0}, {12.5, 37.5}, {20.0, 60.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(coldFormedOuterRadius(c.wall), c.radius) << "wall " << c.wall;
}

// Every hollow section of the facts file: its radius is the cold-formed one for its wall, and its
// second moments agree with the file's to all four figures.
TEST(RoundedTube, AgreesWithSectionFacts)
{
    const auto text = test::readText(test::sectionFactsPath());
    if (!text)
        GTEST_SKIP() << "no section facts at " << test::sectionFactsPath();
    const SectionFactsResult facts = parseSectionFacts(*text);
    ASSERT_TRUE(facts.ok()) << facts.error;

    int checked = 0;
    for (const SectionFact &fact : facts.facts) {
        if (fact.family != "SHS" && fact.family != "RHS")
            continue;
        SCOPED_TRACE(fact.designation);
        ASSERT_TRUE(fact.wall.has_value());
        const double radius = coldFormedOuterRadius(*fact.wall);
        EXPECT_DOUBLE_EQ(radius, fact.cornerRadius);
        const double strong = roundedTubeSecondMoment(fact.width, fact.depth, *fact.wall, radius);
        // The weak axis is the same formula with width and depth swapped.
        const double weak = roundedTubeSecondMoment(fact.depth, fact.width, *fact.wall, radius);
        // The moments come in mm⁴; dividing by 1e4 gives cm⁴, the unit of the file's Iy_cm4 and
        // Iz_cm4 columns.
        EXPECT_EQ(formatSignificant(strong / 1e4, 4), fact.strongAxis);
        EXPECT_EQ(formatSignificant(weak / 1e4, 4), fact.weakAxis);
        ++checked;
    }
    // 148 SHS and 164 RHS rows, the sizes of the two hollow blocks, so no hollow row was skipped.
    EXPECT_EQ(checked, 148 + 164);
}

} // namespace
} // namespace tarvel::catalogue
