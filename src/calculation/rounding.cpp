/*
 * Rounds half to even from floor and fraction; hundredths scale by 100 first.
 */
#include "calculation/rounding.h"

#include <cmath>

namespace tarvel::calculation {

long double roundHalfEven(long double value)
{
    const long double below = std::floor(value);
    const long double fraction = value - below; // exact for every extended value
    if (fraction > 0.5L)
        return below + 1;
    if (fraction < 0.5L)
        return below;
    // Exact half: 2.5 stays 2, 3.5 goes to 4.
    return std::fmod(below, 2.0L) == 0 ? below : below + 1;
}

long double roundToHundredths(long double value)
{
    return roundHalfEven(100 * value) * 0.01L;
}

} // namespace tarvel::calculation
