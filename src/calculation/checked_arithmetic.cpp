#include "calculation/checked_arithmetic.h"

#include <cmath>
#include <limits>

namespace tarvel::calculation {

bool FitsInDouble(long double value)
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

long double CheckedArithmetic::Divide(long double dividend, long double divisor)
{
    if (Failed())
        return 0;
    if (divisor == 0) {
        Raise(dividend == 0 ? ErrorKind::InvalidOp : ErrorKind::ZeroDivide);
        return 0;
    }
    return Checked(dividend / divisor);
}

long double CheckedArithmetic::Add(long double a, long double b)
{
    if (Failed())
        return 0;
    return Checked(a + b);
}

long double CheckedArithmetic::Multiply(long double a, long double b)
{
    if (Failed())
        return 0;
    return Checked(a * b);
}

double CheckedArithmetic::Store(long double value)
{
    if (Failed())
        return 0;
    if (!FitsInDouble(value)) {
        Raise(ErrorKind::Overflow);
        return 0;
    }
    return static_cast<double>(value);
}

long double CheckedArithmetic::SquareRoot(double radicand)
{
    if (Failed())
        return 0;
    if (radicand < 0) {
        Raise(ErrorKind::InvalidOp);
        return 0;
    }
    if (radicand == 0)
        return 0; // also for -0, so that no negative zero reaches the display
    // Correctly rounded in extended precision: at least as accurate as the power r^0.5 taken
    // through logarithm and exponential.
    return std::sqrt(static_cast<long double>(radicand));
}

void CheckedArithmetic::Raise(ErrorKind fault)
{
    if (!Failed())
        m_fault = fault;
}

// Extended precision holds every sum, product and quotient of doubles; this only bites where
// long double is no wider than double.
long double CheckedArithmetic::Checked(long double result)
{
    if (!std::isfinite(result)) {
        Raise(ErrorKind::Overflow);
        return 0;
    }
    return result;
}

} // namespace tarvel::calculation
