// The code's μ of a whole frame's columns: which beams count at each joint, against which column,
// with which k, and how the base enters, worked by hand from the code's table for columns of
// every storey position, edge and inner lines, sway and braced storeys and every kind of base.

#include "stability/frame_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace tarvel::stability {
namespace {

// Three storeys, two bays, every member of its own stiffness, bases hinged, fixed and elastic.
FrameModel threeStoreys()
{
    FrameModel model;
    model.bays = {600, 400};
    model.bases = {{FrameBase::Kind::Hinged, 0},
                   {FrameBase::Kind::Fixed, 0},
                   {FrameBase::Kind::Elastic, 3000}};
    const std::vector<double> heights {500, 400, 350};
    const std::vector<std::vector<double>> beams {{8356, 5790}, {11770, 3692}, {2772, 1943}};
    for (std::size_t s = 0; s < 3; ++s) {
        FrameStorey storey {.height = heights[s], .braced = false, .columns = {}, .beams = {}};
        for (std::size_t l = 0; l < 3; ++l)
            storey.columns.push_back({.j = 1000.0 * double(s + 1) + 100.0 * double(l), .n = 100});
        for (const double j : beams[s])
            storey.beams.push_back({j});
        model.storeys.push_back(storey);
    }
    return model;
}

// The code's formulas, as its table prints them.
double swayMulti(double p, double n)
{
    if (n <= 0.2)
        return (p + 0.68) * std::sqrt(n + 0.22)
            / std::sqrt(0.68 * p * (p + 0.9) * (n + 0.08) + 0.1 * n);
    return (p + 0.63) * std::sqrt(n + 0.28) / std::sqrt(p * n * (p + 0.9) + 0.1 * n);
}
double braced(double p, double n)
{
    return std::sqrt((1 + 0.46 * (p + n) + 0.18 * p * n) / (1 + 0.93 * (p + n) + 0.71 * p * n));
}

TEST(FrameCode, TakesTheBeamsAtEachJointAgainstItsOwnColumn)
{
    struct Row
    {
        const char *name;
        std::size_t storey, line;
        bool bracedMiddle;
        double mu;
    };
    // Ratios (J_b/L_b)/(J_c/L_c) by hand; k = 2 spans for an inner column, 1 at an edge.
    const double bottomEdgeN = (8356.0 / 600) / (1000.0 / 500) / 2; // k(n1)/(k + 1), k = 1
    const double middleInnerP = 2.0 / 3 * (8356.0 / 600 + 5790.0 / 400) / (2100.0 / 400);
    const double middleInnerN = 2.0 / 3 * (11770.0 / 600 + 3692.0 / 400) / (2100.0 / 400);
    const double topEdgeP = 0.5 * (3692.0 / 400) / (3200.0 / 350);
    const double topEdgeN = 2 * 0.5 * (1943.0 / 400) / (3200.0 / 350);
    const double elasticP = 3000.0 * 100 * 500 / (21000.0 * 1200) / 6;
    const double elasticN = 0.5 * (5790.0 / 400) / (1200.0 / 500);
    const double bracedP = 0.5 * (8356.0 / 600 + 5790.0 / 400) / (2100.0 / 400);
    const double bracedN = 0.5 * (11770.0 / 600 + 3692.0 / 400) / (2100.0 / 400);
    const std::vector<Row> rows {
        {"BottomEdgeOnHinge", 0, 0, false, swayMulti(0, bottomEdgeN)},
        {"BottomInnerOnClamp", 0, 1, false,
         // p = ∞: the formula's limit (1 + 0)·√(n + 0.28)/√(n) for n > 0.2.
         std::sqrt((2.0 / 3 * (8356.0 / 600 + 5790.0 / 400) / (1100.0 / 500) + 0.28)
                   / (2.0 / 3 * (8356.0 / 600 + 5790.0 / 400) / (1100.0 / 500)))},
        {"BottomEdgeOnSpring", 0, 2, false, swayMulti(elasticP, elasticN)},
        {"MiddleInner", 1, 1, false, swayMulti(middleInnerP, middleInnerN)},
        {"TopEdge", 2, 2, false, swayMulti(topEdgeP, topEdgeN)},
        {"BracedMiddleInner", 1, 1, true, braced(bracedP, bracedN)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FrameModel model = threeStoreys();
        model.storeys[1].braced = row.bracedMiddle;
        const CodeMu code = frameCodeMu(model, row.storey, row.line);
        ASSERT_TRUE(code.defined) << code.reason;
        EXPECT_NEAR(code.mu, row.mu, 1e-12 * row.mu);
    }
}

// One storey: the window's pair of formulas with n = n1 + n2, inner or edge.
TEST(FrameCode, SingleStoreyUsesTheWindowsFormulas)
{
    FrameModel model = threeStoreys();
    model.storeys.resize(1);
    // Two spans: the inner column shares its beams, n = k(n1 + n2)/(k + 1); the edge column has
    // the window's n.
    const double innerN = 2.0 / 3 * (8356.0 / 600 + 5790.0 / 400) / (1100.0 / 500);
    const double edgeN = (8356.0 / 600) / (1000.0 / 500);
    const CodeMu inner = frameCodeMu(model, 0, 1), edge = frameCodeMu(model, 0, 0);
    ASSERT_TRUE(inner.defined && edge.defined);
    EXPECT_NEAR(inner.mu, std::sqrt((innerN + 0.56) / (innerN + 0.14)), 1e-12);
    EXPECT_NEAR(edge.mu, 2 * std::sqrt(1 + 0.38 / edgeN), 1e-12);
}

} // namespace
} // namespace tarvel::stability
