#pragma once

// The two curves of the μ–n chart for a frame: the standard's μ and the exact μ at points of n
// evenly spaced on a logarithmic axis from 0.01 to 100. Each point is the stability library's
// check of the frame with one beam of that n at its top in place of its own beams (the sum of
// their ratios is all that the single-storey formulas and the restraint take).

#include "stability/column_check.h"

#include <vector>

namespace tarvel::check {

inline constexpr double ChartMinN = 0.01;
inline constexpr double ChartMaxN = 100;

// The frame with one beam of this n at its top in place of its own.
stability::ColumnCheckInput frameAtN(stability::ColumnCheckInput frame, double n);

// μ at sample points of n, evenly spaced on the logarithmic axis; NaN where undefined, and a
// NaN also between two samples where the standard changes its formula, so that no line joins
// the two.
struct Curve
{
    std::vector<double> n;
    std::vector<double> mu;
};
Curve standardCurve(const stability::ColumnCheckInput &frame);
Curve exactCurve(const stability::ColumnCheckInput &frame);

} // namespace tarvel::check
