// The standard's formula against the exact solve. Its formulas model beams in double curvature,
// so with continuous far ends they stay within a few per cent of the exact factor; with beams on
// rollers they fall below it everywhere, by up to about 29 % (hinged foot) and 11 % (fixed).
// The last test ties the formula here to the one the window's calculation evaluates.

#include "calculation/effective_length.h"
#include "stability/exact_mu.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace tarvel::stability {
namespace {

// Names each parameterised case after its row.
struct RowName
{
    template<typename Row> std::string operator()(const testing::TestParamInfo<Row> &row) const
    {
        return row.param.name;
    }
};

// The signed deviation (standard − exact)/exact at its extremes over n from 0.05 to 1000.
struct Deviations
{
    double highest = -INFINITY, nAtHighest = 0;
    double lowest = INFINITY, nAtLowest = 0;
};

Deviations Sweep(Base base, FarEnd farEnd)
{
    constexpr int kPoints = 400;
    Deviations d;
    for (int i = 0; i < kPoints; ++i) {
        const double n = 0.05 * std::pow(1000 / 0.05, i / double(kPoints - 1));
        const ExactMu exact = exactMu(base, farEndFactor(farEnd) * n);
        EXPECT_TRUE(exact.defined) << n;
        const double deviation = (standardMu(base, n) - exact.mu) / exact.mu;
        if (deviation > d.highest)
            d = {deviation, n, d.lowest, d.nAtLowest};
        if (deviation < d.lowest)
            d = {d.highest, d.nAtHighest, deviation, n};
    }
    return d;
}

TEST(StandardAgainstExact, ContinuousBeamsStayWithinAFewPerCent)
{
    // Worst measured: hinged −2.58 % at n = 0.05, fixed +1.19 % near n = 1.3.
    const Deviations hinged = Sweep(Base::Hinged, FarEnd::Continuous);
    EXPECT_LT(std::fmax(std::fabs(hinged.lowest), std::fabs(hinged.highest)), 0.026);
    const Deviations fixed = Sweep(Base::Fixed, FarEnd::Continuous);
    EXPECT_LT(std::fmax(std::fabs(fixed.lowest), std::fabs(fixed.highest)), 0.012);
}

TEST(StandardAgainstExact, BeamsOnRollersAreAlwaysUnderestimated)
{
    const Deviations hinged = Sweep(Base::Hinged, FarEnd::Roller);
    EXPECT_LT(hinged.highest, 0);
    EXPECT_NEAR(hinged.lowest, -0.29, 0.01);
    EXPECT_EQ(hinged.nAtLowest, 0.05);

    const Deviations fixed = Sweep(Base::Fixed, FarEnd::Roller);
    EXPECT_LT(fixed.highest, 0);
    EXPECT_NEAR(fixed.lowest, -0.11, 0.01);
    EXPECT_TRUE(fixed.nAtLowest > 0.3 && fixed.nAtLowest < 0.5) << fixed.nAtLowest;
}

struct Press
{
    const char *name;
    calculation::FrameCase frameCase;
    Base base;
    Member column, left, right;
};

void PrintTo(const Press &p, std::ostream *os)
{
    *os << p.name;
}

class PressTest : public testing::TestWithParam<Press>
{
};

std::u16string Text(double value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// The window's press and the formula here must see the same n and the same unrounded factor,
// the press's hundredths must round it, and the exact factor must sit where the sweeps put it.
TEST_P(PressTest, TheWindowsFactorIsTheStandardFormulaRounded)
{
    const Press &p = GetParam();
    const bool twoBeams = p.frameCase == calculation::FrameCase::TwoBeams;
    const calculation::FieldTexts texts {
        .lc = Text(p.column.length),
        .lr1 = Text(p.left.length),
        .lr2 = Text(p.right.length),
        .j1 = twoBeams ? Text(p.left.j) : u"",
        .j2 = Text(p.right.j),
        .jc = Text(p.column.j),
    };
    const calculation::Outcome outcome = calculation::CalculateEffectiveLength(
        p.frameCase,
        p.base == Base::Hinged ? calculation::BaseCondition::Hinged
                               : calculation::BaseCondition::Fixed,
        texts, u'.');
    ASSERT_EQ(outcome.kind, calculation::Outcome::Kind::Result);

    const std::array both {p.left, p.right};
    const std::span<const Member> beams
        = twoBeams ? std::span<const Member>(both) : std::span<const Member>(both).last(1);
    const double n = exactMu(p.base, FarEnd::Roller, p.column, beams).c / 3;
    EXPECT_NEAR(outcome.n, n, 1e-15 * n);
    EXPECT_NEAR(outcome.unroundedMu, standardMu(p.base, outcome.n), 1e-15 * outcome.unroundedMu);
    EXPECT_NEAR(outcome.mu, standardMu(p.base, n), 0.005 + 1e-12);

    const double continuous = exactMu(p.base, FarEnd::Continuous, p.column, beams).mu;
    const double bound = p.base == Base::Hinged ? 0.026 : 0.012;
    EXPECT_NEAR(outcome.mu, continuous, bound * continuous + 0.005);
    EXPECT_LT(outcome.mu, exactMu(p.base, FarEnd::Roller, p.column, beams).mu);
}

constexpr auto kTwoBeams = calculation::FrameCase::TwoBeams;
constexpr auto kOneBeam = calculation::FrameCase::OneBeam;

INSTANTIATE_TEST_SUITE_P(
    Presses, PressTest,
    testing::Values(
        Press {
            "TwoStiffBeamsHinged", kTwoBeams, Base::Hinged, {3692, 600}, {2510, 300}, {2510, 400}},
        Press {"TwoStiffBeamsFixed", kTwoBeams, Base::Fixed, {3692, 600}, {2510, 300}, {2510, 400}},
        Press {"OneSlenderBeamHinged", kOneBeam, Base::Hinged, {8091, 450}, {0, 0}, {869, 600}},
        Press {"OneSlenderBeamFixed", kOneBeam, Base::Fixed, {8091, 450}, {0, 0}, {869, 600}},
        Press {"TwoBeamsNearTheFixedWorstHinged",
               kTwoBeams,
               Base::Hinged,
               {5696, 500},
               {1317, 800},
               {1317, 600}},
        Press {"TwoBeamsNearTheFixedWorstFixed",
               kTwoBeams,
               Base::Fixed,
               {5696, 500},
               {1317, 800},
               {1317, 600}}),
    RowName());

} // namespace
} // namespace tarvel::stability
