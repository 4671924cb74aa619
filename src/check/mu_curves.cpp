/*
 * Samples the chart's curves: n runs over points evenly spaced on a logarithmic scale from
 * ChartMinN to ChartMaxN. At each point the frame gets beams of that n and is checked by the
 * stability library. Where a μ is undefined the curve holds NaN. The standard curve also gets an
 * extra NaN point where its formula changes, so the chart draws each formula's part as a separate
 * line.
 */
#include "check/mu_curves.h"

#include <cmath>
#include <limits>
#include <string>

namespace tarvel::check {

namespace {

constexpr int SamplesPerDecade = 60;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The sample points of n, evenly spaced on the logarithmic axis.
std::vector<double> samplePoints()
{
    // Rounding gives a whole number of decades. The +1 includes both ends, so four decades give
    // 241 points, the last being ChartMinN·10⁴.
    const int decades = static_cast<int>(std::lround(std::log10(ChartMaxN / ChartMinN)));
    const int count = decades * SamplesPerDecade + 1;
    std::vector<double> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back(ChartMinN * std::pow(10.0, static_cast<double>(i) / SamplesPerDecade));
    return points;
}

} // namespace

stability::ColumnCheckInput frameAtN(stability::ColumnCheckInput frame, double n)
{
    const stability::Member &column = frame.column;
    // All top beams become one beam of length 1 with J = n·Jc/Lc, so its J/L over the column's
    // Jc/Lc is exactly n.
    frame.top.beams = {{.j = n * column.j / column.length, .length = 1}};
    return frame;
}

Curve standardCurve(const stability::ColumnCheckInput &frame)
{
    Curve curve;
    std::string formula;
    for (const double n : samplePoints()) {
        const stability::ColumnCheck check = stability::checkColumn(frameAtN(frame, n));
        // An undefined sample keeps the last formula, so a change across a gap still adds its
        // break point.
        if (check.code.defined && !formula.empty() && check.code.formula != formula) {
            curve.n.push_back(n);
            curve.mu.push_back(NaN);
        }
        if (check.code.defined)
            formula = check.code.formula;
        curve.n.push_back(n);
        curve.mu.push_back(check.code.defined ? check.code.mu : NaN);
    }
    return curve;
}

Curve exactCurve(const stability::ColumnCheckInput &frame)
{
    Curve curve;
    for (const double n : samplePoints()) {
        const stability::ColumnCheck check = stability::checkColumn(frameAtN(frame, n));
        curve.n.push_back(n);
        curve.mu.push_back(check.exact.defined ? check.exact.mu : NaN);
    }
    return curve;
}

} // namespace tarvel::check
