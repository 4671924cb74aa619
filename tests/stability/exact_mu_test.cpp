// The exact solve: values computed independently, a high-precision bisection of the original
// equations over the whole range of c, and every input the model refuses.

#include "stability/exact_mu.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarvel::stability {
namespace {

// Names each parameterised case after its row.
struct RowName
{
    // gtest appends this string to each case's name. The names must be unique and use only
    // letters, digits and underscores, which every row's name does.
    template<typename Row> std::string operator()(const testing::TestParamInfo<Row> &row) const
    {
        return row.param.name;
    }
};

// denorm_min, the smallest positive double, lets the rows test the tiny end of c at its very
// limit.
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kAccuracy = 1e-12; // relative, in μ

// One reference point: a restraint c on a given base, with μ taken from a bisection done apart
// from this code.
struct CheckValue
{
    const char *name;
    Base base;
    double c;
    double mu;
};

// gtest calls PrintTo to show a parameter in failure messages. Only the name is printed, not the
// numbers.
void PrintTo(const CheckValue &v, std::ostream *os)
{
    *os << v.name;
}

class CheckValueTest : public testing::TestWithParam<CheckValue>
{
};

TEST_P(CheckValueTest, SolvesToTheReference)
{
    const CheckValue &v = GetParam();
    const ExactMu result = exactMu(v.base, v.c);
    ASSERT_TRUE(result.defined) << result.reason;
    // The result must give back c exactly as passed in, not recomputed.
    EXPECT_EQ(result.c, v.c);
    EXPECT_NEAR(result.mu, v.mu, kAccuracy * v.mu);
    EXPECT_TRUE(result.reason.empty());
}

// References: a 50-digit bisection of v·sin v − c·cos v (hinged) and v·cos v + c·sin v (fixed),
// made apart from this code; the c = 3 and c = 6 rows round to 2.63455, 1.27934, 2.32788 and
// 1.15650. A tiny c leaves a hinged column nearly free (μ → π/√c) and a fixed one a cantilever
// (μ → 2); a huge c clamps the top (μ → 2 and 1).
INSTANTIATE_TEST_SUITE_P(
    Values, CheckValueTest,
    testing::Values(CheckValue {"HingedC3", Base::Hinged, 3, 2.6345502052578243387},
                    CheckValue {"FixedC3", Base::Fixed, 3, 1.2793356158356052102},
                    CheckValue {"HingedC6", Base::Hinged, 6, 2.3278767591608407461},
                    CheckValue {"FixedC6", Base::Fixed, 6, 1.1565025604615687427},
                    CheckValue {"HingedC0_15", Base::Hinged, 0.15, 8.3137825662195944279},
                    CheckValue {"FixedC6000", Base::Fixed, 6000, 1.0001666666514408739},
                    CheckValue {"HingedTinyC", Base::Hinged, 1e-300, 3.1415926535897932385e150},
                    CheckValue {"HingedSmallestC", Base::Hinged, kTiniest,
                                1.4133754526070686244e162},
                    CheckValue {"FixedTinyC", Base::Fixed, 1e-300, 2},
                    CheckValue {"FixedSmallestC", Base::Fixed, kTiniest, 2},
                    CheckValue {"HingedHugeC", Base::Hinged, 1e300, 2},
                    CheckValue {"HingedLargestC", Base::Hinged, kLargest, 2},
                    CheckValue {"FixedHugeC", Base::Fixed, 1e300, 1},
                    CheckValue {"FixedLargestC", Base::Fixed, kLargest, 1}),
    RowName());

// μ by plain bisection of the buckling equation as written, in 160-bit arithmetic. The hinged
// root lies below √c (tan v > v) and, for c ≤ 1, above 0.8·√c (tan v ≤ v·tan 1); for c > 1 it
// lies above 0.8. The fixed root lies in (π/2, π).
double ReferenceMu(Base base, double c)
{
    // MPFR values take explicit init and clear calls. The variadic list given to the init and
    // clear calls ends in a null pointer, cast to the pointer type that MPFR expects.
    mpfr_t lo, hi, v, s, co, f, pi;
    mpfr_inits2(160, lo, hi, v, s, co, f, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    if (base == Base::Hinged) {
        // hi = min(√c, π/2), using lo for π/2 before lo gets its own value. With c = 3, √3 = 1.732
        // is capped at 1.571, and the root v = π/2.6346 = 1.1925 falls inside (0.8, 1.571).
        mpfr_set_d(hi, c, MPFR_RNDN);
        mpfr_sqrt(hi, hi, MPFR_RNDN);
        mpfr_div_ui(lo, pi, 2, MPFR_RNDN);
        mpfr_min(hi, hi, lo, MPFR_RNDN);
        // For c ≤ 1 we have √c ≤ 1 < π/2, so hi is √c and the bracket is (0.8·√c, √c). This stays
        // relative even at c = 10⁻³⁰⁰, where the root is near 10⁻¹⁵⁰.
        if (c <= 1)
            mpfr_mul_d(lo, hi, 0.8, MPFR_RNDN);
        else
            mpfr_set_d(lo, 0.8, MPFR_RNDN);
    } else {
        // A fixed base has the root of tan v = −v/c, which lies where tan is negative, between π/2
        // and π.
        mpfr_div_ui(lo, pi, 2, MPFR_RNDN);
        mpfr_set(hi, pi, MPFR_RNDN);
    }
    // Each of the 180 halvings cuts the bracket in two. It ends up narrower, relative to the root,
    // than 160-bit precision can tell apart.
    for (int step = 0; step < 180; ++step) {
        mpfr_add(v, lo, hi, MPFR_RNDN);
        mpfr_div_ui(v, v, 2, MPFR_RNDN);
        mpfr_sin_cos(s, co, v, MPFR_RNDN);
        // f rises through the root: v·sin v − c·cos v, or −(v·cos v + c·sin v).
        if (base == Base::Hinged) {
            mpfr_mul(f, v, s, MPFR_RNDN);
            mpfr_mul_d(co, co, c, MPFR_RNDN);
            mpfr_sub(f, f, co, MPFR_RNDN);
        } else {
            mpfr_mul(f, v, co, MPFR_RNDN);
            mpfr_mul_d(s, s, c, MPFR_RNDN);
            mpfr_add(f, f, s, MPFR_RNDN);
            mpfr_neg(f, f, MPFR_RNDN);
        }
        // A negative f means the root lies above v, so lo moves up. A value of exactly zero moves
        // hi.
        mpfr_set(mpfr_sgn(f) < 0 ? lo : hi, v, MPFR_RNDN);
    }
    // μ = π/v. For c = 3 on a hinged base, 3.14159/1.1925 = 2.6346.
    mpfr_div(v, pi, v, MPFR_RNDN);
    const double mu = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clears(lo, hi, v, s, co, f, pi, static_cast<mpfr_ptr>(nullptr));
    return mu;
}

TEST(ExactMuSweep, MatchesAHighPrecisionBisectionAndFallsAsTheRestraintGrows)
{
    for (const Base base : {Base::Hinged, Base::Fixed}) {
        SCOPED_TRACE(base == Base::Hinged ? "hinged" : "fixed");
        double previous = kInfinity;
        // The exponents run from −300 to 300 in steps of 2.5 decades, 241 values of c in each
        // base.
        for (int tenth = -3000; tenth <= 3000; tenth += 25) {
            const double c = std::pow(10.0, tenth / 10.0);
            SCOPED_TRACE(c);
            const ExactMu result = exactMu(base, c);
            ASSERT_TRUE(result.defined);
            const double reference = ReferenceMu(base, c);
            EXPECT_NEAR(result.mu, reference, kAccuracy * reference);
            // μ must never rise as c grows. The first point is compared with infinity.
            EXPECT_LE(result.mu, previous);
            if (base == Base::Hinged)
                EXPECT_GE(result.mu, 2);
            else
                EXPECT_TRUE(result.mu >= 1 && result.mu <= 2) << result.mu;
            previous = result.mu;
        }
    }
}

TEST(ExactMuRefusal, ARestraintThatIsNotFiniteAndPositiveIsNotDefined)
{
    // Both zeros, any negative value, NaN and both infinities are refused with one text for both
    // bases.
    for (const double c : {0.0, -0.0, -1.0, -kTiniest, kNaN, kInfinity, -kInfinity}) {
        for (const Base base : {Base::Hinged, Base::Fixed}) {
            SCOPED_TRACE(c);
            const ExactMu result = exactMu(base, c);
            EXPECT_FALSE(result.defined);
            // A refused result has μ and c set to zero, not left holding the input.
            EXPECT_EQ(result.mu, 0);
            EXPECT_EQ(result.c, 0);
            EXPECT_EQ(result.reason, "Коравината на ригелите трябва да е крайна и положителна");
        }
    }
}

constexpr Member kColumn {.j = 3692, .length = 600};
constexpr Member kLeftBeam {.j = 2510, .length = 300};
constexpr Member kRightBeam {.j = 2510, .length = 400};

struct FrameCase
{
    const char *name;
    FarEnd farEnd;
    std::vector<Member> beams;
    // The beams' J/L sum is taken over the column's J/L, then multiplied by α: 3 for rollers, 6
    // for continuous beams, 4 for fixed far ends.
    double c; // α·(Σ J/L of the beams)/(Jc/Lc), worked out by hand
};

void PrintTo(const FrameCase &f, std::ostream *os)
{
    *os << f.name;
}

class FrameTest : public testing::TestWithParam<FrameCase>
{
};

TEST_P(FrameTest, SumsTheBeamsByTheirFarEnds)
{
    const FrameCase &f = GetParam();
    // The c expected from the members is the same for both bases. The frame result must then equal
    // the restraint overload's μ at that c, bit for bit.
    for (const Base base : {Base::Hinged, Base::Fixed}) {
        const ExactMu result = exactMu(base, f.farEnd, kColumn, f.beams);
        ASSERT_TRUE(result.defined) << result.reason;
        EXPECT_NEAR(result.c, f.c, 1e-14 * f.c);
        EXPECT_EQ(result.mu, exactMu(base, result.c).mu);
    }
}

// Two beams: (2510/300 + 2510/400)·600/3692 = 2.379469122…; one beam: 2510/400·600/3692 =
// 1.019772481…
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameTest,
    testing::Values(
        FrameCase {"TwoBeamsRoller", FarEnd::Roller, {kLeftBeam, kRightBeam}, 7.138407367280607},
        FrameCase {
            "TwoBeamsContinuous", FarEnd::Continuous, {kLeftBeam, kRightBeam}, 14.276814734561214},
        FrameCase {"TwoBeamsFixed", FarEnd::Fixed, {kLeftBeam, kRightBeam}, 9.517876489707476},
        FrameCase {"OneBeamRoller", FarEnd::Roller, {kRightBeam}, 3.0593174431202605},
        FrameCase {"OneBeamContinuous", FarEnd::Continuous, {kRightBeam}, 6.118634886240521},
        FrameCase {"OneBeamFixed", FarEnd::Fixed, {kRightBeam}, 4.079089924160347}),
    RowName());

TEST(ExactMuFrame, StiffnessRatiosBeyondADoubleStillGiveTheirRestraint)
{
    // The test needs a long double with a wider exponent range than double. Without one, a J/L of
    // 10⁶⁰⁰ cannot be held at all.
    if (std::numeric_limits<long double>::max_exponent <= std::numeric_limits<double>::max_exponent)
        GTEST_SKIP() << "long double is no wider than double here";
    // Each J/L overflows a double, but the ratio of the two is 1.
    const Member huge {.j = 1e300, .length = 1e-300};
    const std::array beams {huge};
    const ExactMu result = exactMu(Base::Hinged, FarEnd::Roller, huge, beams);
    ASSERT_TRUE(result.defined) << result.reason;
    EXPECT_EQ(result.c, 3);
}

struct Refusal
{
    const char *name;
    Member column;
    std::vector<Member> beams;
    const char *reason;
};

void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.name;
}

class RefusalTest : public testing::TestWithParam<Refusal>
{
};

TEST_P(RefusalTest, SaysWhyTheFrameHasNoExactFactor)
{
    const Refusal &r = GetParam();
    for (const Base base : {Base::Hinged, Base::Fixed}) {
        // Input faults are refused the same way on either base. The far end stays at Roller, since
        // only the members are at fault.
        const ExactMu result = exactMu(base, FarEnd::Roller, r.column, r.beams);
        EXPECT_FALSE(result.defined);
        EXPECT_EQ(result.mu, 0);
        EXPECT_EQ(result.reason, r.reason);
    }
}

// Each refusal text is shared by the rows that break the same field.
constexpr const char *kColumnJ
    = "Инерционният момент на колоната трябва да е крайно положително число";
constexpr const char *kColumnLength = "Дължината на колоната трябва да е крайно положително число";
constexpr const char *kBeamJ = "Инерционният момент на ригела трябва да е крайно положително число";
constexpr const char *kBeamLength = "Дължината на ригела трябва да е крайно положително число";
constexpr const char *kOutOfRange = "Отношението на коравините е извън обхвата на изчислението";

// The second-beam row shows that each beam is checked, not only the first. The last two rows put
// the ratio near 10¹²⁰⁰ and 10⁻¹²⁰⁰, while every member on its own is finite and positive.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(
        Refusal {"ColumnWithoutStiffness", {0, 600}, {kRightBeam}, kColumnJ},
        Refusal {"ColumnStiffnessNotANumber", {kNaN, 600}, {kRightBeam}, kColumnJ},
        Refusal {"NegativeColumnLength", {3692, -600}, {kRightBeam}, kColumnLength},
        Refusal {"InfiniteColumnLength", {3692, kInfinity}, {kRightBeam}, kColumnLength},
        Refusal {"NoBeam", kColumn, {}, "Няма ригел, който да запъва върха на колоната"},
        Refusal {"SecondBeamWithNegativeStiffness", kColumn, {kLeftBeam, {-2510, 400}}, kBeamJ},
        Refusal {"BeamStiffnessInfinite", kColumn, {{kInfinity, 400}}, kBeamJ},
        Refusal {"BeamWithoutLength", kColumn, {{2510, 0}}, kBeamLength},
        Refusal {"RestraintTooLargeForADouble", {1e-300, 1e300}, {{1e300, 1e-300}}, kOutOfRange},
        Refusal {"RestraintTooSmallForADouble", {1e300, 1e-300}, {{1e-300, 1e300}}, kOutOfRange}),
    RowName());

TEST(StandardMu, IsNaNForARatioOutsideTheFormulaAndNeverOverflowsInside)
{
    for (const Base base : {Base::Hinged, Base::Fixed}) {
        // A zero, negative, NaN or infinite n is outside the formula and yields NaN for both
        // bases.
        for (const double n : {0.0, -1.0, kNaN, kInfinity})
            EXPECT_TRUE(std::isnan(standardMu(base, n))) << n;
        EXPECT_TRUE(std::isfinite(standardMu(base, kTiniest)));
        // At the largest double the value is exactly 2 for a hinged base and 1 for a fixed one.
        EXPECT_EQ(standardMu(base, kLargest), base == Base::Hinged ? 2 : 1);
    }
    // 2·√(0.38/n) for a tiny n.
    EXPECT_NEAR(standardMu(Base::Hinged, kTiniest), 2 * std::sqrt(0.38) / std::sqrt(kTiniest),
                1e-15 * standardMu(Base::Hinged, kTiniest));
}

// The comparison solves for c = α·n and calls the standard's value unconservative only when it
// lies more than 2 % below the exact one. Roller far ends and n = 1 give c = 3, continuous 6.
TEST(CompareWithExact, SolvesForAlphaTimesNAndJudgesTheShortfallAtTwoPerCent)
{
    // These are the exact μ for c = 3 on a hinged base (rollers, n = 1) and for c = 6 on a fixed
    // base (continuous beams), as in the check values above.
    constexpr double kRollerHinged = 2.6345502052578243;
    constexpr double kContinuousFixed = 1.1565025604615687;
    struct Row
    {
        Base base;
        FarEnd farEnd;
        double standard;
        bool unconservative;
    };
    // Multipliers of 0.975, 0.985 and 1.1 put the standard's value 2.5 % below, 1.5 % below and 10
    // % above the exact one. Only the first is past the 2 % line.
    const Row rows[] = {
        {Base::Hinged, FarEnd::Roller, kRollerHinged * 0.975, true},
        {Base::Hinged, FarEnd::Roller, kRollerHinged * 0.985, false},
        {Base::Hinged, FarEnd::Roller, kRollerHinged * 1.1, false},
        {Base::Fixed, FarEnd::Continuous, kContinuousFixed * 0.975, true},
        {Base::Fixed, FarEnd::Continuous, kContinuousFixed * 0.985, false},
    };
    for (const Row &row : rows) {
        const Comparison comparison = compareWithExact(row.base, row.farEnd, 1.0, row.standard);
        ASSERT_TRUE(comparison.exact.defined);
        const double exact = row.base == Base::Hinged ? kRollerHinged : kContinuousFixed;
        EXPECT_NEAR(comparison.exact.mu, exact, 1e-12 * exact);
        // The difference is the standard's value over the exact one, minus 1. For example, 0.975
        // gives −0.025.
        EXPECT_NEAR(comparison.difference, row.standard / exact - 1, 1e-12) << row.standard;
        EXPECT_EQ(comparison.unconservative, row.unconservative) << row.standard;
    }
    // An n that the solve refuses leaves the exact value undefined, with a reason given. It never
    // makes the comparison unconservative.
    for (const double n : {0.0, -1.0, kNaN}) {
        const Comparison comparison = compareWithExact(Base::Hinged, FarEnd::Roller, n, 2.5);
        EXPECT_FALSE(comparison.exact.defined) << n;
        EXPECT_FALSE(comparison.exact.reason.empty()) << n;
        EXPECT_FALSE(comparison.unconservative) << n;
    }
}

} // namespace
} // namespace tarvel::stability
