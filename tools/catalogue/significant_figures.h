#pragma once

#include <string>

namespace tarvel::catalogue {

// `value` rounded to `figures` significant figures and written as a plain decimal: a point as the
// decimal separator, no grouping, no exponent, no trailing zeros after the point (349.2, 111900,
// 0.6922). `value` must be finite and `figures` at least 1.
std::string formatSignificant(double value, int figures);

} // namespace tarvel::catalogue
