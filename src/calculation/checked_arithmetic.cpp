#include "calculation/checked_arithmetic.h"

#include <cmath>
#include <limits>

namespace tarvel::calculation {

bool fitsInDouble(long double value)
{
    if constexpr (std::numeric_limits<long double>::max_exponent
                  > std::numeric_limits<double>::max_exponent) {
        // Halfway between the largest double and 2^1024: rounding to nearest even goes up to
        // infinity from there on.
        const long double limit = std::ldexp(static_cast<long double>((1ULL << 54) - 1), 970);
        return std::fabs(value) < limit;
    } else {
        return std::isfinite(value);
    }
}

long double CheckedArithmetic::divide(long double dividend, long double divisor)
{
    if (failed())
        return 0;
    if (divisor == 0) {
        raise(dividend == 0 ? ErrorKind::InvalidOp : ErrorKind::ZeroDivide);
        return 0;
    }
    return checked(dividend / divisor);
}

long double CheckedArithmetic::add(long double a, long double b)
{
    if (failed())
        return 0;
    return checked(a + b);
}

long double CheckedArithmetic::multiply(long double a, long double b)
{
    if (failed())
        return 0;
    return checked(a * b);
}

double CheckedArithmetic::store(long double value)
{
    if (failed())
        return 0;
    if (!fitsInDouble(value)) {
        raise(ErrorKind::Overflow);
        return 0;
    }
    return static_cast<double>(value);
}

long double CheckedArithmetic::squareRoot(double radicand)
{
    if (failed())
        return 0;
    if (radicand < 0) {
        raise(ErrorKind::InvalidOp);
        return 0;
    }
    if (radicand == 0)
        return 0; // also for -0, so that no negative zero reaches the display
    // Correctly rounded in extended precision: at least as accurate as the power r^0.5 taken
    // through logarithm and exponential.
    return std::sqrt(static_cast<long double>(radicand));
}

void CheckedArithmetic::raise(ErrorKind fault)
{
    if (!failed())
        m_fault = fault;
}

// Extended precision holds every sum, product and quotient of doubles; this only bites where
// long double is no wider than double.
long double CheckedArithmetic::checked(long double result)
{
    if (!std::isfinite(result)) {
        raise(ErrorKind::Overflow);
        return 0;
    }
    return result;
}

} // namespace tarvel::calculation
