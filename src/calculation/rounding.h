#pragma once

// Rounding of the unrounded factor to hundredths, in extended precision.

namespace tarvel::calculation {

// The nearest integer; a value exactly halfway between two integers goes to the even one.
// Independent of the floating-point environment's rounding mode.
long double roundHalfEven(long double value);

// k × 0.01 with k = 100 × value rounded half to even, and 0.01 the extended number nearest to
// one hundredth. The caller stores the result as a double.
long double roundToHundredths(long double value);

} // namespace tarvel::calculation
