#pragma once

// An independent reference for the exact μ: plain bisection of the buckling equations as they
// are written, in 200-bit arithmetic, sharing no code with the library.

#include "stability/end_springs.h"

namespace tarvel::stability::testing_reference {

// μ of a column between end springs cTop and cBottom in [0, +∞] (+∞ a clamp); 0 when no
// finite root exists (a sway column pinned at both ends).
double referenceMu(Mode mode, double cTop, double cBottom);

} // namespace tarvel::stability::testing_reference
