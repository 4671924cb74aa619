#include "calculation/effective_length.h"

#include "calculation/checked_arithmetic.h"
#include "calculation/display_format.h"
#include "calculation/number_text.h"
#include "calculation/rounding.h"

#include <array>
#include <span>
#include <utility>

namespace tarvel::calculation {

namespace {

// The formula constants are the doubles nearest to them (0.56 is exactly four times 0.14);
// the scale back from hundredths is the extended number nearest to 0.01, inside roundToHundredths.
constexpr double kHingedTerm = 0.38;
constexpr double kFixedNumeratorTerm = 0.56;
constexpr double kFixedDenominatorTerm = 0.14;

std::u16string errorMessage(ErrorKind kind, const std::u16string &text)
{
    switch (kind) {
    case ErrorKind::ConvertError:
        return u"'" + text + u"' is not a valid floating point value";
    case ErrorKind::ZeroDivide:
        return u"Floating point division by zero";
    case ErrorKind::InvalidOp:
        return u"Invalid floating point operation";
    case ErrorKind::Overflow:
        return u"Floating point overflow";
    }
    return {};
}

Outcome Failure(ErrorKind kind, const std::u16string &text = {})
{
    return {Outcome::Kind::Error, errorMessage(kind, text), 0, kind};
}

// The values that one press converts. Each is written in the conversion order of the case and
// read only after it has been written.
struct Inputs
{
    double lc = 0, lr1 = 0, lr2 = 0, j1 = 0, j2 = 0, jc = 0;
};

// The stiffness ratio n, stored as a double.
double stiffnessRatio(FrameCase frameCase, const Inputs &in, CheckedArithmetic &math)
{
    if (frameCase == FrameCase::OneBeam) {
        const long double a = math.divide(in.lc, in.jc);
        const long double b = math.divide(in.j2, in.lr2);
        return math.store(math.multiply(a, b));
    }
    const long double a = math.divide(in.j1, in.lr1);
    const long double b = math.divide(in.j2, in.lr2);
    const long double s = math.add(a, b);
    const long double c = math.divide(in.lc, in.jc);
    return math.store(math.multiply(s, c));
}

// The unrounded factor v of the base's formula; the radicand is stored before its root.
long double unroundedFactor(BaseCondition base, double n, CheckedArithmetic &math)
{
    if (base == BaseCondition::Hinged) {
        const long double quotient = math.divide(kHingedTerm, n);
        const double radicand = math.store(math.add(quotient, 1));
        return math.multiply(2, math.squareRoot(radicand));
    }
    const long double numerator = math.add(n, kFixedNumeratorTerm);
    const long double denominator = math.add(n, kFixedDenominatorTerm);
    const double radicand = math.store(math.divide(numerator, denominator));
    return math.squareRoot(radicand);
}

} // namespace

Outcome CalculateEffectiveLength(FrameCase frameCase, BaseCondition base, const FieldTexts &texts,
                                 char16_t decimalSeparator)
{
    const bool oneBeam = frameCase == FrameCase::OneBeam;

    // The J fields that the case needs, in the order they are checked for emptiness. A text of
    // spaces is not empty: it fails later, as a text that is no number.
    const std::array<const std::u16string *, 2> oneBeamJ {&texts.j2, &texts.jc};
    const std::array<const std::u16string *, 3> twoBeamJ {&texts.j2, &texts.j1, &texts.jc};
    for (const std::u16string *field : oneBeam ? std::span<const std::u16string *const>(oneBeamJ)
                                               : std::span<const std::u16string *const>(twoBeamJ)) {
        if (field->empty())
            return {Outcome::Kind::MissingSection, u"Изберете сечение!"};
    }

    // Conversion in the case's order; the one-beam case never reads J1 and Lr1.
    Inputs in;
    using Conversion = std::pair<const std::u16string *, double *>;
    const std::array<Conversion, 4> oneBeamOrder {
        {{&texts.j2, &in.j2}, {&texts.jc, &in.jc}, {&texts.lr2, &in.lr2}, {&texts.lc, &in.lc}}};
    const std::array<Conversion, 6> twoBeamOrder {{{&texts.j1, &in.j1},
                                                   {&texts.j2, &in.j2},
                                                   {&texts.jc, &in.jc},
                                                   {&texts.lr1, &in.lr1},
                                                   {&texts.lr2, &in.lr2},
                                                   {&texts.lc, &in.lc}}};
    for (const auto &[text, value] : oneBeam ? std::span<const Conversion>(oneBeamOrder)
                                             : std::span<const Conversion>(twoBeamOrder)) {
        const NumberReading reading = readNumber(*text, decimalSeparator);
        if (reading.status == NumberReading::Status::NotANumber)
            return Failure(ErrorKind::ConvertError, *text);
        if (reading.status == NumberReading::Status::Overflow)
            return Failure(ErrorKind::Overflow);
        *value = reading.value;
    }

    CheckedArithmetic math;
    const double n = stiffnessRatio(frameCase, in, math);
    const long double v = unroundedFactor(base, n, math);
    if (math.failed())
        return Failure(math.fault());
    const double mu = math.store(roundToHundredths(v));
    if (math.failed())
        return Failure(math.fault());
    return {Outcome::Kind::Result, formatForDisplay(mu, decimalSeparator), mu, {}, n,
            static_cast<double>(v)};
}

} // namespace tarvel::calculation
