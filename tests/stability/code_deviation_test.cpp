// How far the standard's formulas lie from the exact factor of the column they were fitted to:
// sway beams in double curvature at both ends (c_t = 6n, c_b = 6p), braced in single curvature
// (c_t = 2n, c_b = 2p), and an elastic base entering as p = c_b/6 or c_b/2. The extremes are
// pinned near their measured values, so a changed constant or a wrong p shows, and printed.

#include "stability/code_formula.h"
#include "stability/end_springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace tarvel::stability {
namespace {

struct Extremes
{
    double lowest = INFINITY, highest = -INFINITY;
};

// The deviation (code − exact)/exact over a log-spaced grid of x and y.
Extremes Sweep(double xFrom, double xTo, double yFrom, double yTo,
               const std::function<double(double, double)> &deviation, const char *what)
{
    constexpr int kPoints = 161;
    Extremes e;
    for (int i = 0; i < kPoints; ++i) {
        const double x = xFrom * std::pow(xTo / xFrom, i / double(kPoints - 1));
        for (int j = 0; j < kPoints; ++j) {
            const double y = yFrom * std::pow(yTo / yFrom, j / double(kPoints - 1));
            const double d = deviation(x, y);
            e.lowest = std::fmin(e.lowest, d);
            e.highest = std::fmax(e.highest, d);
        }
    }
    std::printf("%s: %+.2f %% … %+.2f %%\n", what, 100 * e.lowest, 100 * e.highest);
    return e;
}

double Exact(Mode mode, double cTop, double cBottom)
{
    const SpringSolution exact = exactMuOfSprings(mode, cTop, cBottom);
    EXPECT_TRUE(exact.defined) << cTop << " " << cBottom;
    return exact.mu;
}

// The code's μ of a bottom storey on an elastic base through the whole p-and-n path.
double ElasticBaseCode(Mode mode, double cBottom, double n)
{
    const CodeMu code = codeMu({.mode = mode,
                                .storey = Storey::Single,
                                .topSum = n,
                                .topBeams = 2,
                                .foot = FootForCode::Elastic,
                                .baseRestraint = cBottom});
    EXPECT_TRUE(code.defined) << code.reason;
    return code.mu;
}

TEST(CodeDeviation, MultiStoreySwayFitsDoubleCurvatureBeams)
{
    // The least, −5.5 %, at p = 0.05 and n ≈ 0.08; the most, +5.1 %, just above the switch at
    // n = 0.2 (p ≈ 0.86), where the second form starts (checked apart in Python).
    const Extremes e = Sweep(
        0.05, 100, 0.05, 100,
        [](double p, double n) {
            return multiStoreySwayMu(p, n) / Exact(Mode::Sway, 6 * n, 6 * p) - 1;
        },
        "sway, multi-storey, p and n 0.05…100");
    // The supremum sits on the switch itself, at n = 0.2 from above: sweep p there too.
    double atSwitch = -INFINITY;
    for (int i = 0; i <= 1000; ++i) {
        const double p = 0.05 * std::pow(100 / 0.05, i / 1000.0);
        const double n = std::nextafter(0.2, 1.0);
        atSwitch
            = std::fmax(atSwitch, multiStoreySwayMu(p, n) / Exact(Mode::Sway, 6 * n, 6 * p) - 1);
    }
    std::printf("sway, multi-storey, just above n = 0.2: up to %+.2f %%\n", 100 * atSwitch);
    EXPECT_NEAR(e.lowest, -0.055, 0.001);
    EXPECT_NEAR(std::fmax(e.highest, atSwitch), 0.0505, 0.001);

    // On a hinged foot (p = 0) far more: −17 % at n = 0.05.
    const Extremes hinged = Sweep(
        1, 1, 0.05, 100,
        [](double, double n) { return multiStoreySwayMu(0, n) / Exact(Mode::Sway, 6 * n, 0) - 1; },
        "sway, multi-storey, p = 0, n 0.05…100");
    EXPECT_NEAR(hinged.lowest, -0.170, 0.001);
}

TEST(CodeDeviation, BracedFitsSingleCurvatureBeams)
{
    const Extremes e = Sweep(
        0.05, 100, 0.05, 100,
        [](double p, double n) { return bracedMu(p, n) / Exact(Mode::Braced, 2 * n, 2 * p) - 1; },
        "braced, p and n 0.05…100");
    EXPECT_NEAR(e.lowest, -0.012, 0.001);
    EXPECT_NEAR(e.highest, 0.017, 0.001);
}

TEST(CodeDeviation, AnElasticBaseEntersAsASixthOrAHalfOfItsRestraint)
{
    // Bases from 10 % of 4EI/L upward in sway (c_b 0.6 … 6, AISC's G = 10 … 1), against
    // beams of double curvature at the top (c_t = 6n).
    const Extremes sway = Sweep(
        0.6, 6, 0.05, 100,
        [](double cBottom, double n) {
            return ElasticBaseCode(Mode::Sway, cBottom, n) / Exact(Mode::Sway, 6 * n, cBottom) - 1;
        },
        "sway, elastic base c_b 0.6…6, n 0.05…100");
    EXPECT_NEAR(sway.lowest, -0.032, 0.001);
    EXPECT_NEAR(sway.highest, 0.046, 0.0015);

    const Extremes braced = Sweep(
        0.2, 2, 0.05, 100,
        [](double cBottom, double n) {
            return ElasticBaseCode(Mode::Braced, cBottom, n) / Exact(Mode::Braced, 2 * n, cBottom)
                - 1;
        },
        "braced, elastic base c_b 0.2…2, n 0.05…100");
    EXPECT_GT(braced.lowest, -0.013);
    EXPECT_LT(braced.highest, 0.017);
}

} // namespace
} // namespace tarvel::stability
