// The column between two end springs, sway and braced: the published check values, the limits
// of pins and clamps, a 200-bit bisection of the equations over a grid of restraints from 0 to
// ∞, and the restraints that describe no column.

#include "spring_reference.h"
#include "stability/end_springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarvel::stability {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kAccuracy = 1e-12; // relative, in μ

// The alignment charts' G is 6/c in a sway frame and 2/c in a braced one. Both columns of the
// table are given to six decimals.
TEST(SpringCheckValues, ReproduceTheAlignmentChartTable)
{
    struct Row
    {
        double gTop, gBottom, sway, braced;
    };
    const Row rows[] = {
        {0.5, 0.5, 1.163938, 0.686258}, {1, 1, 1.317275, 0.774265},
        {2, 2, 1.589488, 0.855275},     {1, 10, 1.902969, 0.859922},
        {10, 10, 3.010393, 0.962501},   {0.6753, 0.5118, 1.193328, 0.706321},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "G " << row.gTop << " / " << row.gBottom);
        const SpringSolution sway = exactMuOfSprings(Mode::Sway, 6 / row.gTop, 6 / row.gBottom);
        const SpringSolution braced = exactMuOfSprings(Mode::Braced, 2 / row.gTop, 2 / row.gBottom);
        ASSERT_TRUE(sway.defined && braced.defined);
        EXPECT_NEAR(sway.mu, row.sway, 5e-7);
        EXPECT_NEAR(braced.mu, row.braced, 5e-7);
        // The ends are interchangeable.
        EXPECT_NEAR(exactMuOfSprings(Mode::Sway, 6 / row.gBottom, 6 / row.gTop).mu, sway.mu,
                    kAccuracy * sway.mu);
        EXPECT_NEAR(exactMuOfSprings(Mode::Braced, 2 / row.gBottom, 2 / row.gTop).mu, braced.mu,
                    kAccuracy * braced.mu);
    }
}

// A textbook example reads the charts as "very close to 1.20" (sway) and 0.66 (braced).
TEST(SpringCheckValues, ReproduceTheTextbookExample)
{
    EXPECT_NEAR(exactMuOfSprings(Mode::Sway, 6 / 0.6753, 6 / 0.5118).mu, 1.1933, 5e-5);
    EXPECT_NEAR(exactMuOfSprings(Mode::Braced, 2 / 0.5118, 2 / 0.3471).mu, 0.6662, 5e-5);
}

// The base table: c_t = 6n (sway) or 2n (braced) against the foot's c_b, to four decimals.
TEST(SpringCheckValues, ReproduceTheElasticBaseTable)
{
    const double bases[] = {0, 0.4, 0.6, 1, 4, 6, kInfinity};
    struct Row
    {
        double n;
        double mu[7];
    };
    const Row sway[] = {
        {0.1, {4.4557, 3.2848, 3.0104, 2.6708, 2.0083, 1.9030, 1.6713}},
        {1, {2.3279, 2.0065, 1.9030, 1.7548, 1.3868, 1.3173, 1.1565}},
        {5, {2.0666, 1.8066, 1.7193, 1.5915, 1.2567, 1.1903, 1.0332}},
    };
    for (const Row &row : sway) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(testing::Message() << "sway n " << row.n << " c_b " << bases[i]);
            EXPECT_NEAR(exactMuOfSprings(Mode::Sway, 6 * row.n, bases[i]).mu, row.mu[i], 5e-5);
        }
    }
    const struct
    {
        double cBottom, mu;
    } braced[] = {{0, 0.8749}, {0.4, 0.8465}, {1, 0.8133}, {4, 0.7287}, {kInfinity, 0.6260}};
    for (const auto &point : braced) {
        SCOPED_TRACE(testing::Message() << "braced c_b " << point.cBottom);
        EXPECT_NEAR(exactMuOfSprings(Mode::Braced, 2, point.cBottom).mu, point.mu, 5e-5);
    }
}

// Pins (0) and clamps (∞) at either end, and the tiniest and largest restraints a double holds,
// which must come out at the limits without a case of their own.
TEST(SpringLimits, PinsAndClampsGiveTheClassicalFactors)
{
    constexpr double kPinClampBraced = 0.69915565964284131; // π over the root of tan v = v
    struct Row
    {
        const char *name;
        Mode mode;
        double cTop, cBottom, mu;
    };
    const Row rows[] = {
        {"sway clamp clamp", Mode::Sway, kInfinity, kInfinity, 1},
        {"sway pin clamp", Mode::Sway, 0, kInfinity, 2},
        {"sway clamp pin", Mode::Sway, kInfinity, 0, 2},
        {"sway largest largest", Mode::Sway, kLargest, kLargest, 1},
        {"sway tiniest clamp", Mode::Sway, kTiniest, kInfinity, 2},
        {"braced pin pin", Mode::Braced, 0, 0, 1},
        {"braced pin clamp", Mode::Braced, 0, kInfinity, kPinClampBraced},
        {"braced clamp pin", Mode::Braced, kInfinity, 0, kPinClampBraced},
        {"braced clamp clamp", Mode::Braced, kInfinity, kInfinity, 0.5},
        {"braced tiniest tiniest", Mode::Braced, kTiniest, kTiniest, 1},
        {"braced largest largest", Mode::Braced, kLargest, kLargest, 0.5},
        {"braced tiniest largest", Mode::Braced, kTiniest, kLargest, kPinClampBraced},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const SpringSolution solution = exactMuOfSprings(row.mode, row.cTop, row.cBottom);
        ASSERT_TRUE(solution.defined) << solution.reason;
        EXPECT_NEAR(solution.mu, row.mu, kAccuracy * row.mu);
        EXPECT_TRUE(solution.reason.empty());
    }
    // A sway column with a nearly free top and foot: μ → π/√(c_t + c_b), far beyond 10¹⁵⁰.
    const SpringSolution loose = exactMuOfSprings(Mode::Sway, kTiniest, kTiniest);
    ASSERT_TRUE(loose.defined);
    EXPECT_NEAR(loose.mu, std::acos(-1.0) / std::sqrt(2 * kTiniest), 1e-12 * loose.mu);
}

// Every pair of a grid from 0 through 10⁻³⁰⁰ … 10³⁰⁰ to ∞, in both modes, against the 200-bit
// bisection; μ must also fall as either end is held harder, and stay within the mode's bounds.
TEST(SpringSweep, MatchesTheHighPrecisionBisectionOverTheWholeRange)
{
    const std::vector<double> grid {0,   1e-300, 1e-30, 1e-8, 1e-3, 0.05, 0.3,   1,
                                    2.5, 7,      30,    1e3,  1e8,  1e30, 1e300, kInfinity};
    for (const Mode mode : {Mode::Sway, Mode::Braced}) {
        const bool sway = mode == Mode::Sway;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            double previous = kInfinity;
            for (std::size_t j = 0; j < grid.size(); ++j) {
                SCOPED_TRACE(testing::Message() << (sway ? "sway " : "braced ") << "c_t " << grid[i]
                                                << " c_b " << grid[j]);
                const SpringSolution solution = exactMuOfSprings(mode, grid[i], grid[j]);
                if (sway && i == 0 && j == 0) {
                    EXPECT_FALSE(solution.defined);
                    continue;
                }
                ASSERT_TRUE(solution.defined) << solution.reason;
                const double reference = testing_reference::referenceMu(mode, grid[i], grid[j]);
                EXPECT_NEAR(solution.mu, reference, kAccuracy * reference);
                EXPECT_LE(solution.mu, previous * (1 + 1e-15));
                EXPECT_GE(solution.mu, sway ? 1 : 0.5);
                EXPECT_LE(solution.mu, sway ? kInfinity : 1.0);
                // The solve accounts for itself: a handful of evaluations, never the cap.
                EXPECT_GE(solution.steps, 1);
                EXPECT_LE(solution.steps, 8);
                previous = solution.mu;
            }
        }
    }
}

TEST(SpringRefusal, NoFiniteLoadOrNoColumnIsNotDefined)
{
    const std::string noColumn
        = "Запъването в краищата на колоната трябва да е неотрицателно число";
    const std::string pinnedSway = "Колона със стави в двата края няма крайна критична сила, "
                                   "когато рамката се премества хоризонтално";
    struct Row
    {
        Mode mode;
        double cTop, cBottom;
        bool pinnedSway; // else a restraint that describes no column
    };
    const Row rows[] = {
        {Mode::Sway, 0, 0, true},
        {Mode::Sway, -0.0, 0, true},
        {Mode::Sway, kNaN, 1, false},
        {Mode::Braced, 1, kNaN, false},
        {Mode::Sway, -1, 1, false},
        {Mode::Braced, 1, -kTiniest, false},
        {Mode::Braced, -kInfinity, 0, false},
        {Mode::Sway, kInfinity, -kInfinity, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.cTop << " / " << row.cBottom);
        const SpringSolution solution = exactMuOfSprings(row.mode, row.cTop, row.cBottom);
        EXPECT_FALSE(solution.defined);
        EXPECT_EQ(solution.mu, 0);
        if (row.pinnedSway)
            EXPECT_EQ(solution.reason,
                      "Колона със стави в двата края няма крайна критична сила, "
                      "когато рамката се премества хоризонтално");
        else
            EXPECT_EQ(solution.reason, noColumn);
    }
}

} // namespace
} // namespace tarvel::stability
