#pragma once

// The faults that end a press, as the run-time library names them. The checked arithmetic
// raises them; the press hands the first one back with its message.

namespace tarvel::calculation {

enum class ErrorKind {
    ConvertError, // a needed text is not a number
    ZeroDivide, // a non-zero number divided by zero
    InvalidOp, // zero divided by zero, or the root of a negative radicand
    Overflow, // a value (converted text, n, radicand) too large for a double
};

} // namespace tarvel::calculation
