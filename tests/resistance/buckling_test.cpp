// Flexural buckling about one axis against the check values worked out independently: the χ of
// each curve at three slendernesses, and the axes of three columns with the inputs as the check
// values state them (J to the digits given there, not the catalogue's four figures).

#include "resistance/buckling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvel::resistance {
namespace {

using enum BucklingCurve;

TEST(Buckling, ReductionFactorTable)
{
    const BucklingCurve curves[] = {A0, A, B, C, D};
    const struct
    {
        double slenderness;
        double chi[5]; // a0, a, b, c, d
    } rows[] = {
        {0.5, {0.9513, 0.9243, 0.8842, 0.8430, 0.7793}},
        {1.0, {0.7253, 0.6656, 0.5970, 0.5399, 0.4671}},
        {2.0, {0.2323, 0.2229, 0.2095, 0.1962, 0.1766}},
    };
    for (const auto &row : rows) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(reductionFactor(curves[i], row.slenderness), row.chi[i], 0.6e-4)
                << "curve " << curveName(curves[i]) << ", slenderness " << row.slenderness;
        }
    }
}

// At λ̄ = 0.2 the curves leave 1; at and below it χ is exactly 1, above it less.
TEST(Buckling, ReductionFactorIsOneUpToTwoTenths)
{
    for (const BucklingCurve curve : {A0, A, B, C, D}) {
        EXPECT_EQ(reductionFactor(curve, 0.0), 1.0) << curveName(curve);
        EXPECT_EQ(reductionFactor(curve, 0.2), 1.0) << curveName(curve);
        EXPECT_LT(reductionFactor(curve, 0.21), 1.0) << curveName(curve);
        EXPECT_GT(reductionFactor(curve, 0.21), 0.99) << curveName(curve);
    }
}

TEST(Buckling, AxisCheckValues)
{
    struct Expected // to the digits given; NaN where none is stated
    {
        double criticalForce, slenderness, phi, chi, resistance;
    };
    const struct
    {
        const char *name;
        BucklingInput input;
        Expected expected;
    } cases[] = {
        {"HEB 200 S235 y-y, 2.46 x 600 cm",
         {.area = 78.08, .j = 5696, .length = 1476, .fy = 235, .gammaM1 = 1, .curve = B},
         {541.9, 1.8401, 2.4718, 0.2426, 445.1}},
        {"HEB 200 S235 z-z, 600 cm",
         {.area = 78.08, .j = 2003.4, .length = 600, .fy = 235, .gammaM1 = 1, .curve = C},
         {1153.4, 1.2613, NAN, 0.4056, 744.2}},
        {"SHS 150x150x6 S355, 2.84 x 500 cm",
         {.area = 33.63, .j = 1145.9, .length = 1420, .fy = 355, .gammaM1 = 1, .curve = C},
         {117.8, 3.1838, NAN, 0.0852, 101.7}},
        // The guide prints λ̄_y 0.655, worked from i rounded to 13.0 cm; its own A and N_cr give
        // 0.6556, and its Φ and χ follow from that. Its N_cr,z is for J_z = 8560 cm⁴. About z–z
        // the check values' χ 0.6705 and N_b,Rd 2347.7 kN disagree with each other (0.6705 ×
        // 149.1 × 23.5 = 2349.3 kN); curve c at λ̄ 0.787 gives χ 0.6703 and 2348.7 kN. Their
        // three figures 0.670 hold; the whole-column test takes N_b,Rd to 0.1 %.
        {"HE 300 B S235 y-y, 800 cm",
         {.area = 149.1, .j = 25170, .length = 800, .fy = 235, .gammaM1 = 1, .curve = B},
         {8151.2, 0.6556, 0.792, 0.808, NAN}},
        {"HE 300 B S235 z-z, 560 cm",
         {.area = 149.1, .j = 8560, .length = 560, .fy = 235, .gammaM1 = 1, .curve = C},
         {5657.4, 0.787, NAN, 0.670, NAN}},
    };
    // Half a unit in the last digit given, and 1e-4 of the value for inputs such as A that the
    // check values state to four figures.
    const auto near = [](double actual, double expected, double unit, const char *what) {
        if (!std::isnan(expected)) {
            EXPECT_NEAR(actual, expected, 0.5 * unit + 1e-4 * std::fabs(expected)) << what;
        }
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const AxisBuckling axis = flexuralBuckling(c.input);
        const Expected &e = c.expected;
        near(axis.criticalForce, e.criticalForce, 0.1, "N_cr");
        near(axis.slenderness, e.slenderness, e.slenderness < 1 ? 0.001 : 0.0001, "slenderness");
        near(axis.phi, e.phi, e.phi < 1 ? 0.001 : 0.0001, "phi");
        near(axis.chi, e.chi, e.chi > 0.5 ? 0.001 : 0.0001, "chi");
        near(axis.resistance, e.resistance, 0.1, "N_b,Rd");
        EXPECT_EQ(axis.length, c.input.length);
        EXPECT_EQ(axis.alpha, imperfectionFactor(c.input.curve));
    }
}

// γ_M1 divides the resistance and nothing else.
TEST(Buckling, PartialFactorDividesTheResistanceOnly)
{
    BucklingInput input {
        .area = 78.08, .j = 5696, .length = 1476, .fy = 235, .gammaM1 = 1, .curve = B};
    const AxisBuckling one = flexuralBuckling(input);
    input.gammaM1 = 1.1;
    const AxisBuckling more = flexuralBuckling(input);
    EXPECT_DOUBLE_EQ(more.resistance, one.resistance / 1.1);
    EXPECT_EQ(more.chi, one.chi);
    EXPECT_EQ(more.criticalForce, one.criticalForce);
}

} // namespace
} // namespace tarvel::resistance
