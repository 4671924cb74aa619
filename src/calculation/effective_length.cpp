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
// the scale back from hundredths is the extended number nearest to 0.01, inside RoundToHundredths.
constexpr double kHingedTerm = 0.38;
constexpr double kFixedNumeratorTerm = 0.56;
constexpr double kFixedDenominatorTerm = 0.14;

std::u16string ErrorMessage(ErrorKind kind, const std::u16string &text)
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
    return {Outcome::Kind::Error, ErrorMessage(kind, text), 0, kind};
}

// The values that one press converts. Each is written in the conversion order of the case and
// read only after it has been written.
struct Inputs
{
    double lc = 0, lr1 = 0, lr2 = 0, j1 = 0, j2 = 0, jc = 0;
};

// The stiffness ratio n, stored as a double.
double StiffnessRatio(FrameCase frameCase, const Inputs &in, CheckedArithmetic &math)
{
    if (frameCase == FrameCase::OneBeam) {
        const long double a = math.Divide(in.lc, in.jc);
        const long double b = math.Divide(in.j2, in.lr2);
        return math.Store(math.Multiply(a, b));
    }
    const long double a = math.Divide(in.j1, in.lr1);
    const long double b = math.Divide(in.j2, in.lr2);
    const long double s = math.Add(a, b);
    const long double c = math.Divide(in.lc, in.jc);
    return math.Store(math.Multiply(s, c));
}

// The unrounded factor v of the base's formula; the radicand is stored before its root.
long double UnroundedFactor(BaseCondition base, double n, CheckedArithmetic &math)
{
    if (base == BaseCondition::Hinged) {
        const long double quotient = math.Divide(kHingedTerm, n);
        const double radicand = math.Store(math.Add(quotient, 1));
        return math.Multiply(2, math.SquareRoot(radicand));
    }
    const long double numerator = math.Add(n, kFixedNumeratorTerm);
    const long double denominator = math.Add(n, kFixedDenominatorTerm);
    const double radicand = math.Store(math.Divide(numerator, denominator));
    return math.SquareRoot(radicand);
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
        const NumberReading reading = ReadNumber(*text, decimalSeparator);
        if (reading.status == NumberReading::Status::NotANumber)
            return Failure(ErrorKind::ConvertError, *text);
        if (reading.status == NumberReading::Status::Overflow)
            return Failure(ErrorKind::Overflow);
        *value = reading.value;
    }

    CheckedArithmetic math;
    const double n = StiffnessRatio(frameCase, in, math);
    const long double v = UnroundedFactor(base, n, math);
    if (math.Failed())
        return Failure(math.Fault());
    const double mu = math.Store(RoundToHundredths(v));
    if (math.Failed())
        return Failure(math.Fault());
    return {Outcome::Kind::Result, FormatGeneral(mu, decimalSeparator), mu, {}, n,
            static_cast<double>(v)};
}

} // namespace tarvel::calculation
