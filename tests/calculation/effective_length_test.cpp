/*
 * Drives CalculateEffectiveLength through parameterised tables. ResultTest checks the rounded
 * factor μ and its text under both separators, and StopTest checks which failure ends a press and
 * with which message. Two plain tests check that presses share no state and that a result carries
 * n and the unrounded factor. Each row is built from the six field texts lc, lr1, lr2, j1, j2 and
 * jc, mostly through StartLengths, and the helpers Missing, NotANumber and Arithmetic fill in the
 * outcome kind, error kind and message. Around every call the floating-point flags are cleared and
 * then tested, so a press that lets the unit raise division by zero, invalid or overflow fails
 * even when its outcome looks right.
 */
#include "calculation/effective_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <string>

namespace tarvel::calculation {
namespace {

// Short aliases keep each row of the case tables below compact.
constexpr auto kOneBeam = FrameCase::OneBeam;
constexpr auto kTwoBeams = FrameCase::TwoBeams;
constexpr auto kHinged = BaseCondition::Hinged;
constexpr auto kFixed = BaseCondition::Fixed;

// A press checks operands before each operation, so no division by zero, invalid operation or
// overflow ever happens in the floating-point unit: no infinity or NaN is formed on the way.
constexpr int kTrappedFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Texts are written with a point; Localised swaps in the separator of the row.
std::u16string Localised(std::u16string text, char16_t separator)
{
    // Every point is replaced, exponent texts included, so 5.625e29 becomes 5,625e29 under a
    // comma; a text with no point comes back unchanged.
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

// Localises all six field texts, so one table row can be pressed under both separators.
FieldTexts Localised(FieldTexts t, char16_t separator)
{
    // The pointers point into the by-value copy t, so the caller's texts stay as they were.
    for (std::u16string *text : {&t.lc, &t.lr1, &t.lr2, &t.j1, &t.j2, &t.jc})
        *text = Localised(*text, separator);
    return t;
}

// The member fields at the window's start lengths with the given J texts.
FieldTexts StartLengths(std::u16string j1, std::u16string j2, std::u16string jc)
{
    // Aggregate order is lc, lr1, lr2, j1, j2, jc, so only the three J texts vary between rows.
    return {u"600", u"300", u"400", std::move(j1), std::move(j2), std::move(jc)};
}

// One ResultTest row. mu is compared with ==, so it must be exactly the double written in the
// table, such as 2.11. shown is written with a point and localised on each run.
struct ResultCase
{
    const char *name;
    FrameCase frameCase;
    BaseCondition base;
    FieldTexts texts;
    double mu;
    std::u16string shown; // with a point
};

// Makes gtest print only the row name in failure messages instead of the bytes of the whole
// struct.
void PrintTo(const ResultCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResultTest : public testing::TestWithParam<ResultCase>
{
};

TEST_P(ResultTest, ShowsTheRoundedFactorWithTheRegionalSeparator)
{
    const ResultCase &c = GetParam();
    // Each row runs twice, switching the texts, the separator argument and the expected text
    // together; the expected mu stays the same for both separators.
    for (const char16_t separator : {u'.', u','}) {
        SCOPED_TRACE(separator == u'.' ? "point" : "comma");
        // The flags are sticky, so they are cleared first. Otherwise a fault left by an earlier
        // test, or by the previous pass of this loop, would be blamed on this press.
        std::feclearexcept(FE_ALL_EXCEPT);
        const Outcome outcome = CalculateEffectiveLength(c.frameCase, c.base,
                                                         Localised(c.texts, separator), separator);
        EXPECT_EQ(std::fetestexcept(kTrappedFaults), 0);
        // ASSERT stops the row on a wrong kind, because mu and text mean nothing then; the
        // streamed text shows the message the press gave instead.
        ASSERT_EQ(outcome.kind, Outcome::Kind::Result) << testing::PrintToString(outcome.text);
        // Worked case TrailingZeroDropped: n = 600/1000 · 1240/400 = 1.86, the fixed radicand is
        // (1.86 + 0.56)/(1.86 + 0.14) = 1.21, and its root is 1.1, shown as "1.1" without a
        // trailing zero.
        EXPECT_EQ(outcome.mu, c.mu);
        EXPECT_EQ(outcome.text, Localised(c.shown, separator));
    }
}

// With all J at 1000 under two beams, n = 3.5, the hinged factor is 2·√(1 + 0.38/3.5) ≈ 2.106 →
// 2.11, and the fixed factor is √(4.06/3.64) ≈ 1.056 → 1.06. One beam reads only Lc, Lr2, J2 and
// Jc, so a J1 of "x" or "no span" in Lr1 is harmless. With J2 = 0, n = 0 and the fixed factor is
// √(0.56/0.14) = 2. With J2 = -1000, n = -1.5 and the hinged factor is 2·√(1 - 0.38/1.5) ≈ 1.73.
INSTANTIATE_TEST_SUITE_P(
    Presses, ResultTest,
    testing::Values(
        ResultCase {"TwoBeamsHinged", kTwoBeams, kHinged, StartLengths(u"1000", u"1000", u"1000"),
                    2.11, u"2.11"},
        ResultCase {"TwoBeamsFixed", kTwoBeams, kFixed, StartLengths(u"1000", u"1000", u"1000"),
                    1.06, u"1.06"},
        ResultCase {"TwoBeamsCatalogueHinged", kTwoBeams, kHinged,
                    StartLengths(u"2510", u"2510", u"3692"), 2.15, u"2.15"},
        ResultCase {"TwoBeamsCatalogueFixed", kTwoBeams, kFixed,
                    StartLengths(u"2510", u"2510", u"3692"), 1.08, u"1.08"},
        ResultCase {"OneBeamHingedIgnoresLeftBeam",
                    kOneBeam,
                    kHinged,
                    {u"600", u"no span", u"400", u"", u"1000", u"1000"},
                    2.24,
                    u"2.24"},
        ResultCase {"OneBeamFixed", kOneBeam, kFixed, StartLengths(u"x", u"1000", u"1000"), 1.12,
                    u"1.12"},
        ResultCase {"TrailingZeroDropped", kOneBeam, kFixed, StartLengths(u"", u"1240", u"1000"),
                    1.1, u"1.1"},
        ResultCase {"WholeNumberWithoutSeparator", kOneBeam, kFixed,
                    StartLengths(u"", u"0", u"1000"), 2, u"2"},
        ResultCase {"NegativeJHinged", kOneBeam, kHinged, StartLengths(u"", u"-1000", u"1000"),
                    1.73, u"1.73"},
        ResultCase {"NegativeJFixed", kOneBeam, kFixed, StartLengths(u"", u"-1000", u"1000"), 0.83,
                    u"0.83"},
        ResultCase {"DecimalInputsOneBeamHinged",
                    kOneBeam,
                    kHinged,
                    {u" 450.5", u"", u"612.25 ", u"", u"+2510.5", u"3692.25"},
                    2.65,
                    u"2.65"},
        ResultCase {"DecimalInputsTwoBeamsFixed",
                    kTwoBeams,
                    kFixed,
                    {u"4.505E2", u"312.5", u"612.25", u"2510.5", u"2510.5", u"3692.25"},
                    1.12,
                    u"1.12"},
        // n = -0.56 exactly: the radicand is zero and so is μ.
        ResultCase {
            "FixedZeroRadicand", kOneBeam, kFixed, {u"1", u"", u"1", u"", u"-0.56", u"1"}, 0, u"0"},
        // A denormal n is no error for the fixed base, whose radicand stays near 4.
        ResultCase {"FixedDenormalN",
                    kOneBeam,
                    kFixed,
                    {u"1e-160", u"", u"1", u"", u"1", u"1e160"},
                    2,
                    u"2"},
        ResultCase {"LargeFactorInPlainForm",
                    kOneBeam,
                    kHinged,
                    {u"0.38", u"", u"1", u"", u"1", u"2.5e27"},
                    1e14,
                    u"100000000000000"},
        ResultCase {"HugeFactorInExponentForm",
                    kOneBeam,
                    kHinged,
                    {u"0.38", u"", u"1", u"", u"1", u"5.625e29"},
                    1.5e15,
                    u"1.5E15"},
        ResultCase {"TinyNInExponentForm",
                    kOneBeam,
                    kHinged,
                    {u"3.8e-301", u"", u"1", u"", u"1", u"1"},
                    2e150,
                    u"2E150"}),
    [](const testing::TestParamInfo<ResultCase> &row) { return std::string(row.param.name); });

// One StopTest row. kind is MissingSection or Error, error is compared only for Error, and message
// must match the outcome text exactly.
struct StopCase
{
    const char *name;
    FrameCase frameCase;
    BaseCondition base;
    FieldTexts texts;
    Outcome::Kind kind;
    ErrorKind error;
    std::u16string message;
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << c.name;
}

class StopTest : public testing::TestWithParam<StopCase>
{
};

// Every press here uses a point separator, so a comma inside a field is a conversion error.
TEST_P(StopTest, EndsThePressWithTheFirstFailure)
{
    const StopCase &c = GetParam();
    std::feclearexcept(FE_ALL_EXCEPT);
    const Outcome outcome = CalculateEffectiveLength(c.frameCase, c.base, c.texts, u'.');
    EXPECT_EQ(std::fetestexcept(kTrappedFaults), 0);
    // A wrong kind stops the row at once, since the text and error comparisons would then test the
    // wrong thing.
    ASSERT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.text, c.message);
    // Missing rows leave error value-initialised, so it is compared only when the press ended in
    // an error.
    if (c.kind == Outcome::Kind::Error) {
        EXPECT_EQ(outcome.error, c.error);
    }
}

constexpr auto kMissing = Outcome::Kind::MissingSection;
constexpr auto kError = Outcome::Kind::Error;
// The text a MissingSection outcome must carry, compared exactly.
const std::u16string kSelectSection = u"Изберете сечение!";
// The three arithmetic messages are fixed texts, one for each ErrorKind, chosen in Arithmetic
// below.
const std::u16string kZeroDivide = u"Floating point division by zero";
const std::u16string kInvalidOp = u"Invalid floating point operation";
const std::u16string kOverflow = u"Floating point overflow";

// Missing-section rows all use the hinged base and an empty error kind; the message is the section
// prompt above.
StopCase Missing(const char *name, FrameCase frameCase, FieldTexts texts)
{
    return {name, frameCase, kHinged, std::move(texts), kMissing, {}, kSelectSection};
}

// The expected message quotes the field text as typed, spaces included, as LoneSpaceIsNotEmpty and
// WholeTextQuoted show.
StopCase NotANumber(const char *name, FrameCase frameCase, FieldTexts texts, std::u16string message)
{
    return {name,
            frameCase,
            kHinged,
            std::move(texts),
            kError,
            ErrorKind::ConvertError,
            std::move(message)};
}

// Derives the message from the error kind so each arithmetic row states only the kind. Any kind
// other than ZeroDivide or InvalidOp gets the overflow text.
StopCase Arithmetic(const char *name, FrameCase frameCase, BaseCondition base, FieldTexts texts,
                    ErrorKind error)
{
    const std::u16string &message = error == ErrorKind::ZeroDivide ? kZeroDivide
        : error == ErrorKind::InvalidOp                            ? kInvalidOp
                                                                   : kOverflow;
    return {name, frameCase, base, std::move(texts), kError, error, message};
}

// These rows fix the order of checks. An empty needed J field is reported before any conversion,
// even with garbage lengths, while an empty length is a conversion error and a lone space is not
// empty. One beam never reads Lr1 or J1, and reads Lr2 before Lc. Two beams read Jc before Lr1 and
// Lc, and J1 before J2. The first failing field wins, whether its text is bad or, like 1e400, it
// overflows on reading.
INSTANTIATE_TEST_SUITE_P(
    EmptinessAndConversion, StopTest,
    testing::Values(Missing("AllJEmptyAtStart", kTwoBeams, StartLengths(u"", u"", u"")),
                    Missing("TwoBeamsNeedJ1", kTwoBeams, StartLengths(u"", u"1000", u"1000")),
                    Missing("OneBeamNeedsJc", kOneBeam, {u"bad", u"", u"", u"", u"1000", u""}),
                    Missing("EmptinessBeforeConversion", kTwoBeams,
                            {u"bad", u"bad", u"bad", u"bad", u"bad", u""}),
                    NotANumber("LoneSpaceIsNotEmpty", kOneBeam, StartLengths(u"", u" ", u"1000"),
                               u"' ' is not a valid floating point value"),
                    NotANumber("EmptyLength", kOneBeam, {u"", u"", u"400", u"", u"1000", u"1000"},
                               u"'' is not a valid floating point value"),
                    NotANumber("WholeTextQuoted", kTwoBeams,
                               StartLengths(u" 1 000 ", u"1000", u"1000"),
                               u"' 1 000 ' is not a valid floating point value"),
                    NotANumber("CommaUnderPoint", kTwoBeams,
                               {u"600,5", u"300", u"400", u"1000", u"1000", u"1000"},
                               u"'600,5' is not a valid floating point value"),
                    NotANumber("TwoBeamsReadJcBeforeLr1", kTwoBeams,
                               {u"L", u"Lr1", u"400", u"1000", u"1000", u"Jc"},
                               u"'Jc' is not a valid floating point value"),
                    NotANumber("OneBeamReadsLr2BeforeLc", kOneBeam,
                               {u"L", u"Lr1", u"Lr2", u"J1", u"1000", u"1000"},
                               u"'Lr2' is not a valid floating point value"),
                    NotANumber("ConvertErrorBeforeLaterOverflow", kTwoBeams,
                               StartLengths(u"x", u"1e400", u"1000"),
                               u"'x' is not a valid floating point value"),
                    Arithmetic("OverflowBeforeLaterConvertError", kTwoBeams, kHinged,
                               {u"x", u"300", u"400", u"1000", u"1e400", u"1000"},
                               ErrorKind::Overflow)),
    [](const testing::TestParamInfo<StopCase> &row) { return std::string(row.param.name); });

// Zero divisions come from a zero denominator, invalid operations from 0/0 or a negative radicand,
// and overflow from n or the radicand leaving the double range. For example,
// NegativeRadicandHinged has n = 600/1000 · (-100/400) = -0.15, so 1 + 0.38/(-0.15) ≈ -1.53. A
// 1e-400 input reads as zero and divides by zero. RadicandTooLarge and FixedDenormalN share inputs
// giving n ≈ 1e-320: 0.38/n overflows only on the hinged base.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, StopTest,
    testing::Values(
        Arithmetic("ColumnJZero", kTwoBeams, kHinged, StartLengths(u"1000", u"1000", u"0"),
                   ErrorKind::ZeroDivide),
        Arithmetic("ColumnJTooSmallIsZero", kOneBeam, kFixed, StartLengths(u"", u"1000", u"1e-400"),
                   ErrorKind::ZeroDivide),
        Arithmetic("RightSpanZero", kOneBeam, kFixed, {u"600", u"", u"0", u"", u"1000", u"1000"},
                   ErrorKind::ZeroDivide),
        Arithmetic("LeftSpanZero", kTwoBeams, kFixed,
                   {u"600", u"0", u"400", u"1000", u"1000", u"1000"}, ErrorKind::ZeroDivide),
        Arithmetic("HingedWithNZero", kOneBeam, kHinged, StartLengths(u"", u"0", u"1000"),
                   ErrorKind::ZeroDivide),
        Arithmetic("HingedWithNUnderflowingToZero", kOneBeam, kHinged,
                   {u"1e-200", u"", u"1", u"", u"1", u"1e200"}, ErrorKind::ZeroDivide),
        Arithmetic("FixedDenominatorZero", kOneBeam, kFixed, {u"1", u"", u"1", u"", u"-0.14", u"1"},
                   ErrorKind::ZeroDivide),
        Arithmetic("ColumnBothZero", kOneBeam, kHinged, {u"0", u"", u"400", u"", u"1000", u"0"},
                   ErrorKind::InvalidOp),
        Arithmetic("RightBeamBothZero", kTwoBeams, kFixed,
                   {u"600", u"300", u"0", u"1000", u"0", u"1000"}, ErrorKind::InvalidOp),
        Arithmetic("LeftBeamBothZero", kTwoBeams, kHinged,
                   {u"600", u"0", u"400", u"0", u"1000", u"1000"}, ErrorKind::InvalidOp),
        Arithmetic("NegativeRadicandHinged", kOneBeam, kHinged, StartLengths(u"", u"-100", u"1000"),
                   ErrorKind::InvalidOp),
        Arithmetic("NegativeRadicandFixed", kOneBeam, kFixed, StartLengths(u"", u"-100", u"1000"),
                   ErrorKind::InvalidOp),
        // Several faults at once: the first operation in order decides.
        Arithmetic("OneBeamColumnBeforeRightBeam", kOneBeam, kHinged,
                   {u"0", u"", u"0", u"", u"1000", u"0"}, ErrorKind::InvalidOp),
        Arithmetic("TwoBeamsLeftBeamBeforeColumn", kTwoBeams, kHinged,
                   {u"0", u"0", u"400", u"1000", u"1000", u"0"}, ErrorKind::ZeroDivide),
        Arithmetic("TwoBeamsLeftBeamBeforeRightBeam", kTwoBeams, kHinged,
                   {u"600", u"0", u"0", u"0", u"1000", u"1000"}, ErrorKind::InvalidOp),
        Arithmetic("NTooLarge", kOneBeam, kFixed, {u"1e300", u"", u"1", u"", u"1", u"1e-300"},
                   ErrorKind::Overflow),
        Arithmetic("RadicandTooLarge", kOneBeam, kHinged,
                   {u"1e-160", u"", u"1", u"", u"1", u"1e160"}, ErrorKind::Overflow)),
    [](const testing::TestParamInfo<StopCase> &row) { return std::string(row.param.name); });

// A two-beam press is repeated after a press of another case and after one ending in a zero
// division. Its text must stay 2.11, so nothing an earlier press leaves behind, even a fault, may
// change a later one.
TEST(EffectiveLengthTest, EachPressStandsOnItsOwn)
{
    const FieldTexts texts = StartLengths(u"1000", u"1000", u"1000");
    const Outcome fresh = CalculateEffectiveLength(kTwoBeams, kHinged, texts, u'.');
    CalculateEffectiveLength(kOneBeam, kFixed, texts, u'.');
    CalculateEffectiveLength(kTwoBeams, kHinged, StartLengths(u"1000", u"1000", u"0"), u'.');
    const Outcome after = CalculateEffectiveLength(kTwoBeams, kHinged, texts, u'.');
    EXPECT_EQ(after.text, fresh.text);
    EXPECT_EQ(after.text, u"2.11");
}

// A result also hands over n and the factor before rounding, which checks beside the standard's
// value build on. Start lengths: Lc 600, Lr1 300, Lr2 400.
TEST(EffectiveLengthTest, ResultCarriesTheStiffnessRatioAndTheUnroundedFactor)
{
    // n and the unrounded factor are compared within 1e-9, not exactly. In the second row, n ≈
    // 1.01977, the fixed radicand is 1.57977/1.15977 ≈ 1.3621, and its root ≈ 1.16711 rounds to
    // 1.17.
    struct Row
    {
        FrameCase frameCase;
        BaseCondition base;
        FieldTexts texts;
        double n;
        double unroundedMu;
    };
    const Row rows[] = {
        // (1000/300 + 1000/400)·600/1000 = 3.5
        {kTwoBeams, kHinged, StartLengths(u"1000", u"1000", u"1000"), 3.5, 2.1057743740},
        // 2510/400·600/3692, the HEA 200 column under HEA 180 beams without the left one
        {kOneBeam, kFixed, StartLengths(u"", u"2510", u"3692"), 1.0197724810, 1.1671075334},
    };
    for (const Row &row : rows) {
        const Outcome outcome = CalculateEffectiveLength(row.frameCase, row.base, row.texts, u'.');
        ASSERT_EQ(outcome.kind, Outcome::Kind::Result);
        EXPECT_NEAR(outcome.n, row.n, 1e-9);
        EXPECT_NEAR(outcome.unroundedMu, row.unroundedMu, 1e-9);
        // Neither unrounded factor is a whole hundredth, so handing back the rounded μ as
        // unroundedMu would fail here.
        EXPECT_NE(outcome.unroundedMu, outcome.mu);
    }
}

} // namespace
} // namespace tarvel::calculation
