#pragma once

// Extended-precision arithmetic with the faults of the run-time library. Each operation checks
// its operands before it runs, so no infinity or NaN is ever formed. The first fault is kept;
// every operation after it is skipped and yields 0, so a formula can be written out in its order
// of evaluation and asked once at the end whether, and where, it failed.

#include "calculation/error_kind.h"

#include <optional>

namespace tarvel::calculation {

// True when rounding the value to a double stays finite.
bool fitsInDouble(long double value);

class CheckedArithmetic
{
public:
    // ZeroDivide for a non-zero number over zero, InvalidOp for zero over zero.
    long double divide(long double dividend, long double divisor);
    long double add(long double a, long double b);
    long double multiply(long double a, long double b);
    // Rounds to the double that is kept; Overflow when the value is too large for one.
    double store(long double value);
    // The square root of a stored radicand: InvalidOp when it is negative, 0 for 0.
    long double squareRoot(double radicand);

    bool failed() const { return m_fault.has_value(); }
    ErrorKind fault() const { return m_fault.value_or(ErrorKind {}); }

private:
    void raise(ErrorKind fault);
    long double checked(long double result);

    std::optional<ErrorKind> m_fault;
};

} // namespace tarvel::calculation
