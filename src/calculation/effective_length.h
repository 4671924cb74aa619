#pragma once

// The effective-length factor of a frame column, computed from the six texts of the main
// window's member fields. This layer knows nothing of windows: it takes the texts as typed and
// the regional decimal separator, and hands back one outcome of the press as a value.

#include "calculation/error_kind.h"

#include <string>

namespace tarvel::calculation {

// Whether the left beam takes part (CheckBox2 unchecked) or is excluded (checked).
enum class FrameCase { TwoBeams, OneBeam };

// The item of RadioGroup2 that is selected.
enum class BaseCondition { Hinged = 0, Fixed = 1 };

// The texts of the member fields, untrimmed, exactly as the user left them.
struct FieldTexts
{
    std::u16string lc, lr1, lr2, j1, j2, jc;
};

struct Outcome
{
    enum class Kind { MissingSection, Result, Error };
    Kind kind;
    std::u16string text; // MissingSection: the prompt; Result: μ as shown; Error: the message
    double mu = 0; // Result only
    ErrorKind error {}; // Error only
    // Result only: the stiffness ratio n and the factor before its rounding to hundredths, for
    // checks made beside the standard's value (the exact stability solution, curves).
    double n = 0;
    double unroundedMu = 0;
};

// One press of the calculate button. The J fields that the case needs are checked for
// emptiness first, then the texts are converted in the case's order, then n, the formula of the
// base, the rounding to hundredths and the display text follow; the first failure ends it.
Outcome CalculateEffectiveLength(FrameCase frameCase, BaseCondition base, const FieldTexts &texts,
                                 char16_t decimalSeparator);

} // namespace tarvel::calculation
