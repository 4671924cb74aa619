// The standard's formulas: their values at independent points, the special cases that the
// standard prints beside them, p and n by storey, the switch at n = 0.2, the stated ranges and
// the warnings outside them.

#include "stability/code_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tarvel::stability {
namespace {

// An infinite p stands for a fixed foot, as the Fixed rows of StoreyTest expect.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A non-number input that the refusal rows feed in to check that it is rejected.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values of the formulas as printed, worked out in Python apart from this code.
TEST(CodeFormulas, GiveThePrintedFormulasValues)
{
    // A point (p, n) and each formula's value there; NAN marks a formula that is not checked at
    // that point.
    struct Row
    {
        double p, n, multiStoreySway, braced;
    };
    const Row rows[] = {
        {0.5, 0.1, 2.157975020080393, 0.8979983318910293},
        {2, 0.05, 1.9353931734113472, 0.8115455706651123},
        {3, 4, 1.09309399940052, 0.6308753783291189},
        {0.5, 1, 1.4293495023961074, NAN},
        {0.1, 20, 1.6437162163828647, NAN},
        {0, 1, NAN, 0.8697566808813967},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "p " << row.p << " n " << row.n);
        if (!std::isnan(row.multiStoreySway)) {
            // A relative tolerance of 1e-15 is a few units in the last place of a double, so only
            // rounding differences pass.
            EXPECT_NEAR(multiStoreySwayMu(row.p, row.n), row.multiStoreySway,
                        1e-15 * row.multiStoreySway);
        }
        if (!std::isnan(row.braced)) {
            EXPECT_NEAR(bracedMu(row.p, row.n), row.braced, 1e-15 * row.braced);
        }
    }
}

// The special cases printed in the standard's table are limits of the general formulas with
// their constants rounded, so each agrees to the rounding of its constant.
TEST(CodeFormulas, MeetThePrintedSpecialCases)
{
    // Values of n up to 0.2 lie on the first sway form, so its printed special cases apply.
    for (const double n : {0.03, 0.1, 0.2}) {
        SCOPED_TRACE(n);
        // The relative tolerance 2e-4 just covers the gap between 2.1503 and the printed 2.15,
        // about 1.4e-4.
        EXPECT_NEAR(multiStoreySwayMu(0, n), 2.15 * std::sqrt((n + 0.22) / n),
                    2e-4 * multiStoreySwayMu(0, n)); // 0.68/√0.1 = 2.1503
        // The tolerance 2.5e-3 covers 1.2127 against the printed 1.21, a gap of about 2.2e-3.
        EXPECT_NEAR(multiStoreySwayMu(kInfinity, n), 1.21 * std::sqrt((n + 0.22) / (n + 0.08)),
                    2.5e-3 * multiStoreySwayMu(kInfinity, n)); // 1/√0.68 = 1.2127
    }
    // Values of n above 0.2 lie on the second sway form; 1e6 stands near its large-n end.
    for (const double n : {0.3, 1.0, 10.0, 1e6}) {
        SCOPED_TRACE(n);
        // The tolerance 4e-3 covers 1.9922 against the printed 2, a gap of about 3.9e-3.
        EXPECT_NEAR(multiStoreySwayMu(0, n), 2 * std::sqrt((n + 0.28) / n),
                    4e-3 * multiStoreySwayMu(0, n)); // 0.63/√0.1 = 1.9922
        // This limit carries no rounded constant, so it must match to 1e-15.
        EXPECT_NEAR(multiStoreySwayMu(kInfinity, n), std::sqrt((n + 0.28) / n), 1e-15);
        // p = ∞ is the end of the finite p.
        EXPECT_NEAR(multiStoreySwayMu(1e12, n), multiStoreySwayMu(kInfinity, n), 1e-11);
        // The braced form at p = 0 likewise involves no rounding and matches to 1e-15.
        EXPECT_NEAR(bracedMu(0, n), std::sqrt((1 + 0.46 * n) / (1 + 0.93 * n)), 1e-15);
        EXPECT_NEAR(bracedMu(kInfinity, n), std::sqrt((1 + 0.39 * n) / (2 + 1.54 * n)),
                    6e-3 * bracedMu(kInfinity, n)); // 0.46/0.93 = 0.4946 against 0.5
        EXPECT_NEAR(bracedMu(1e12, n), bracedMu(kInfinity, n), 1e-11);
    }
    // n = 1e15 stands for n going to infinity, where the sway form tends to the printed
    // expression; 1e-12 leaves room for the finite n.
    for (const double p : {0.03, 1.0, 50.0}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(multiStoreySwayMu(p, 1e15), (p + 0.63) / std::sqrt(p * (p + 0.9) + 0.1), 1e-12);
    }
}

// One storey case: the input and what codeMu must derive from it. An empty p means the
// single-storey sway formula, which takes no p.
struct StoreyRow
{
    const char *name;
    CodeInput input;
    double n;
    std::optional<double> p;
    // Spans as codeMu reports them; with a single top beam they drop to 1 although Frame passes 3.
    int spans;
    // Identifier of the formula that codeMu must choose.
    const char *formula;
};

void PrintTo(const StoreyRow &row, std::ostream *os)
{
    *os << row.name;
}

class StoreyTest : public testing::TestWithParam<StoreyRow>
{
};

TEST_P(StoreyTest, TakesPAndNByStoreyAndSpans)
{
    const StoreyRow &row = GetParam();
    const CodeMu code = codeMu(row.input);
    ASSERT_TRUE(code.defined) << code.reason;
    EXPECT_NEAR(code.n, row.n, 1e-15 * row.n);
    ASSERT_EQ(code.p.has_value(), row.p.has_value());
    // An infinite p is compared exactly. A relative tolerance of infinity would make EXPECT_NEAR
    // compute infinity minus infinity, which is NaN and always fails.
    if (row.p && std::isinf(*row.p)) {
        EXPECT_EQ(*code.p, *row.p);
    } else if (row.p) {
        EXPECT_NEAR(*code.p, *row.p, 1e-15 * *row.p);
    }
    EXPECT_EQ(code.spans, row.spans);
    EXPECT_EQ(code.formula, row.formula);
    EXPECT_EQ(code.elasticBase, row.input.foot == FootForCode::Elastic);
    // The expected μ comes from the public formulas with the row's own n and p. Exact equality
    // therefore checks that codeMu chose that formula and passed those values; a fixed foot
    // selects the fixed variant of the single-storey form.
    const double expected = !row.p ? singleStoreySwayMu(row.input.foot == FootForCode::Fixed, row.n)
        : row.input.mode == Mode::Sway ? multiStoreySwayMu(*row.p, row.n)
                                       : bracedMu(*row.p, row.n);
    EXPECT_EQ(code.mu, expected);
}

constexpr Mode kSway = Mode::Sway;
constexpr Mode kBraced = Mode::Braced;
using enum Storey;
using enum FootForCode;

// Beams at the top sum to 1.2, at the foot to 0.8; three spans unless said.
constexpr CodeInput Frame(Mode mode, Storey storey, FootForCode foot, int topBeams = 2,
                          int spans = 3, double topSum = 1.2, double baseRestraint = 0)
{
    // The foot's beam sum is set only for a foot on beams; hinged, fixed and elastic feet get 0,
    // and elastic rows pass their restraint through baseRestraint instead.
    return {.mode = mode,
            .storey = storey,
            .spans = spans,
            .topSum = topSum,
            .topBeams = topBeams,
            .foot = foot,
            .footSum = foot == Beams ? 0.8 : 0,
            .baseRestraint = baseRestraint};
}

INSTANTIATE_TEST_SUITE_P(
    Storeys, StoreyTest,
    testing::Values(
        StoreyRow {
            "SwaySingleHinged", Frame(kSway, Single, Hinged), 1.2, {}, 3, "sway-single-hinged"},
        StoreyRow {"SwaySingleFixedOneBeam",
                   Frame(kSway, Single, Fixed, 1),
                   1.2,
                   {},
                   1,
                   "sway-single-fixed"},
        StoreyRow {"SwaySingleElastic", Frame(kSway, Single, Elastic, 2, 1, 1.2, 1.2), 1.2, 0.2, 1,
                   "sway-multi-n-gt-0.2-elastic-base"},
        StoreyRow {"SwayTop", Frame(kSway, Top, Beams), 1.8, 0.6, 3, "sway-multi-n-gt-0.2"},
        StoreyRow {"SwayTopLowN", Frame(kSway, Top, Beams, 2, 1, 0.15), 0.15, 0.4, 1,
                   "sway-multi-n-le-0.2"},
        StoreyRow {"SwayIntermediate", Frame(kSway, Intermediate, Beams), 0.9, 0.6, 3,
                   "sway-multi-n-gt-0.2"},
        StoreyRow {"SwayIntermediateEdgeColumn", Frame(kSway, Intermediate, Beams, 1), 0.6, 0.4, 1,
                   "sway-multi-n-gt-0.2"},
        StoreyRow {"SwayBottomHinged", Frame(kSway, Bottom, Hinged, 2, 2), 0.8, 0.0, 2,
                   "sway-multi-n-gt-0.2"},
        StoreyRow {"SwayBottomFixed", Frame(kSway, Bottom, Fixed, 2, 1), 0.6, kInfinity, 1,
                   "sway-multi-n-gt-0.2"},
        StoreyRow {"SwayBottomElastic", Frame(kSway, Bottom, Elastic, 2, 1, 1.2, 3), 0.6, 0.5, 1,
                   "sway-multi-n-gt-0.2-elastic-base"},
        StoreyRow {"BracedSingleHinged", Frame(kBraced, Single, Hinged), 1.2, 0.0, 3, "braced"},
        StoreyRow {"BracedSingleFixed", Frame(kBraced, Single, Fixed), 1.2, kInfinity, 3, "braced"},
        StoreyRow {"BracedSingleElastic", Frame(kBraced, Single, Elastic, 2, 3, 1.2, 3), 1.2, 1.5,
                   3, "braced-elastic-base"},
        StoreyRow {"BracedTop", Frame(kBraced, Top, Beams), 1.2, 0.4, 3, "braced"},
        StoreyRow {"BracedIntermediate", Frame(kBraced, Intermediate, Beams), 0.6, 0.4, 3,
                   "braced"},
        StoreyRow {"BracedBottomFixed", Frame(kBraced, Bottom, Fixed), 0.6, kInfinity, 3,
                   "braced"}),
    [](const testing::TestParamInfo<StoreyRow> &row) { return std::string(row.param.name); });

// The two sway forms meet at n = 0.2, which belongs to the first; over p from 0.05 to 100 they
// part there by −1.2 % … +4.3 %.
TEST(CodeFormulas, SwitchSwayFormsAtNEqualToTwoTenths)
{
    const CodeInput at = Frame(kSway, Top, Beams, 2, 1, 0.2); // n = 2·1·0.2/2
    EXPECT_EQ(codeMu(at).formula, "sway-multi-n-le-0.2");
    // nextafter gives the very next double above 0.2, so the switch is checked on both sides with
    // no value between them.
    const CodeInput above = Frame(kSway, Top, Beams, 2, 1, std::nextafter(0.2, 1.0));
    EXPECT_EQ(codeMu(above).formula, "sway-multi-n-gt-0.2");

    double lowest = kInfinity, highest = -kInfinity;
    for (int i = 0; i <= 200; ++i) {
        const double p = 0.05 * std::pow(100 / 0.05, i / 200.0);
        // The ratio of the second form just above the switch to the first form at 0.2, over 201
        // log-spaced values of p.
        const double jump
            = multiStoreySwayMu(p, std::nextafter(0.2, 1.0)) / multiStoreySwayMu(p, 0.2) - 1;
        lowest = std::fmin(lowest, jump);
        highest = std::fmax(highest, jump);
    }
    EXPECT_NEAR(lowest, -0.012, 0.001);
    EXPECT_NEAR(highest, 0.043, 0.001);
}

TEST(CodeWarnings, FlagValuesOutsideTheStatedRangeAndKeepTheValue)
{
    struct Row
    {
        const char *name;
        CodeInput input;
        unsigned warnings;
    };
    // The rows at 0.03 and at 50 show that both bounds are inclusive. Bottom Fixed with one span
    // halves the top sum, so 0.06 gives n = 0.03 exactly and 0.05 gives 0.025. An elastic sway
    // base of 300 gives p = 300/6 = 50, and 301 gives just over 50. A base of 0.1 gives p ≈ 0.017.
    // A top sum of 100 on a hinged bottom gives n = 50, where μ falls below 2, while 60 gives n =
    // 30.
    const Row rows[] = {
        {"inside", Frame(kSway, Top, Beams, 2, 1, 0.5), 0},
        {"n below 0.03", Frame(kSway, Bottom, Fixed, 2, 1, 0.05), kNBelowRange},
        {"n at 0.03", Frame(kSway, Bottom, Fixed, 2, 1, 0.06), 0},
        {"p below 0.03", Frame(kSway, Single, Elastic, 2, 1, 1, 0.1), kPBelowRange},
        {"p above 50", Frame(kSway, Single, Elastic, 2, 1, 1, 301), kPAboveRange},
        {"p at 50", Frame(kSway, Single, Elastic, 2, 1, 1, 300), 0},
        {"hinged foot below 2", Frame(kSway, Bottom, Hinged, 2, 1, 100), kBelowHingedLimit},
        {"hinged foot at n 30", Frame(kSway, Bottom, Hinged, 2, 1, 60), 0},
        {"both", Frame(kSway, Single, Elastic, 2, 1, 0.01, 0.06), kNBelowRange | kPBelowRange},
        {"braced has no stated range", Frame(kBraced, Single, Elastic, 2, 1, 0.001, 1e4), 0},
        {"the window's pair neither", Frame(kSway, Single, Hinged, 2, 1, 0.001), 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CodeMu code = codeMu(row.input);
        ASSERT_TRUE(code.defined) << code.reason;
        EXPECT_EQ(code.warnings, row.warnings);
        // The text is empty exactly when no flag is set.
        EXPECT_EQ(codeWarningText(code.warnings, U'.').empty(), row.warnings == 0);
    }
}

TEST(CodeWarnings, ReadInBulgarianWithTheSeparatorInUse)
{
    // The given separator replaces the decimal point in every number of the message.
    EXPECT_EQ(codeWarningText(kNBelowRange, U','),
              "Извън обхвата на формулата: n е под 0,03, а формулата е дадена за n ≥ 0,03");
    // Two flags give two sentences joined by "; ", with the p range first and the hinged-foot
    // limit second.
    EXPECT_EQ(codeWarningText(kPAboveRange | kBelowHingedLimit, U'.'),
              "Извън обхвата на формулата: p е над 50, а формулата е дадена за 0.03 ≤ p ≤ 50; "
              "формулата дава μ под 2, а колона със ставна основа в преместваема рамка има μ не "
              "по-малко от 2");
    // Any separator character, here U+066B, is used just as given.
    EXPECT_EQ(codeWarningText(kPBelowRange, U'٫'),
              "Извън обхвата на формулата: p е под 0٫03, а формулата е дадена за 0٫03 ≤ p ≤ 50");
    // No flags give no text.
    EXPECT_EQ(codeWarningText(0, U','), "");
}

TEST(CodeRefusal, SaysWhyThereIsNoValue)
{
    struct Row
    {
        const char *name;
        CodeInput input;
        const char *reason;
    };
    // The same message covers a negative n and a NaN, whether in n or in the elastic base.
    const char *ratios = "Отношенията на коравините трябва да са крайни неотрицателни числа";
    const Row rows[] = {
        {"no spans", Frame(kSway, Top, Beams, 2, 0),
         "Броят на отворите трябва да е цяло число, поне 1"},
        {"negative n", Frame(kSway, Top, Beams, 2, 1, -1), ratios},
        {"n not a number", Frame(kBraced, Top, Beams, 2, 1, kNaN), ratios},
        {"elastic base not a number", Frame(kSway, Single, Elastic, 2, 1, 1, kNaN), ratios},
        {"top storey on a base", Frame(kSway, Top, Fixed),
         "Колона от горен или междинен етаж стъпва на ригели, а не на основа"},
        {"bottom storey on beams", Frame(kBraced, Bottom, Beams),
         "Колона от долния или единствения етаж стъпва на основа, а не на ригели"},
        {"hinged single storey without beams", Frame(kSway, Single, Hinged, 0, 1, 0),
         "Формулата на нормата няма стойност при n = 0"},
        {"hinged bottom storey without beams", Frame(kSway, Bottom, Hinged, 0, 1, 0),
         "Формулата на нормата няма стойност при тези ригели"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const CodeMu code = codeMu(row.input);
        EXPECT_FALSE(code.defined);
        // A refusal must leave μ at 0 and carry the exact reason text.
        EXPECT_EQ(code.mu, 0);
        EXPECT_EQ(code.reason, row.reason);
    }
    // Without beams at the top a fixed single-storey foot leaves a cantilever, μ = 2, and a braced
    // column pinned at both ends μ = 1: both are values, not refusals.
    EXPECT_EQ(codeMu(Frame(kSway, Single, Fixed, 0, 1, 0)).mu, 2);
    // With no top beams the n = 0 case is refused for the hinged sway rows above, but it is a
    // value here, as it is for the fixed sway foot.
    EXPECT_EQ(codeMu(Frame(kBraced, Single, Hinged, 0, 1, 0)).mu, 1);
}

} // namespace
} // namespace tarvel::stability
