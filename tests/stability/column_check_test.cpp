// One column check as a whole: the restraint at each end from the members and the base, the
// window's single-storey numbers to the last bit, the verdict at its 2 % line, the effective
// lengths, and every input that is refused.

#include "calculation/effective_length.h"
#include "stability/column_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarvel::stability {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr Member kColumn {.j = 3692, .length = 600};
constexpr Member kLeftBeam {.j = 2510, .length = 300};
constexpr Member kRightBeam {.j = 2510, .length = 400};

// Puts both beams at the top joint with no column above, on a base of the given support with zero
// stiffness. Storey and spans keep their defaults, and the first refusal rows rely on checkColumn
// accepting those defaults together with a base foot.
ColumnCheckInput TwoBeamPortal(Mode mode, FarEnd farEnd, Support support)
{
    return {.mode = mode,
            .farEnd = farEnd,
            .column = kColumn,
            .top = {.beams = {kLeftBeam, kRightBeam}, .otherColumn = {}},
            .foot = BaseSupport {.support = support, .stiffness = 0}};
}

// Hand values: (2510/300 + 2510/400)·600/3692 = 2.379469122…, times α; a column above of
// 3692 cm⁴ over 300 cm triples the column sum; at the foot one beam 2510/400 shared with a
// column below of 3692/600 (α = 3) or 3692/350 (α = 4); a base of 1000 kN·m/rad gives
// 100·1000·600/(21 000·3692).
TEST(ColumnRestraint, ComesFromTheBeamsTheSharingColumnsAndTheBase)
{
    // Holds one frame with the restraints it should produce. An empty cBottom stands for a clamped
    // foot, and the loop hands it to the spring solve as infinity.
    struct Row
    {
        const char *name;
        ColumnCheckInput input;
        double cTop;
        std::optional<double> cBottom;
    };
    // The column above has J/L = 3692/300 = 12.307, twice this column's 6.153. The beams'
    // restraint is therefore divided by the column sum 18.46, giving 3·14.642/18.46 = 2.3795, a
    // third of the roller value.
    ColumnCheckInput above = TwoBeamPortal(Mode::Sway, FarEnd::Roller, Support::Fixed);
    above.top.otherColumn = Member {.j = 3692, .length = 300};
    // The foot is a joint of one 400 beam and a column below equal to this one. The beam's 6.275
    // is shared between two column terms of 6.153 each, so with rollers (α = 3) c_b =
    // 3·6.275/12.307 = 1.5297.
    ColumnCheckInput footJoint = TwoBeamPortal(Mode::Sway, FarEnd::Roller, Support::Hinged);
    footJoint.storey = Storey::Intermediate;
    footJoint.foot = Joint {.beams = {kRightBeam}, .otherColumn = kColumn};
    // Clamped far ends in a braced frame take α = 4. With a column below of 3692/350 = 10.549, the
    // foot gets c_b = 4·6.275/(6.153 + 10.549) = 1.5028, and the top gets 4·2.3795 = 9.5179.
    ColumnCheckInput footJointFixedEnds = footJoint;
    footJointFixedEnds.farEnd = FarEnd::Fixed;
    footJointFixedEnds.mode = Mode::Braced;
    std::get<Joint>(footJointFixedEnds.foot).otherColumn = Member {.j = 3692, .length = 350};
    // A braced column on an elastic base of 1000 gives c_b = 100·1000·600/(21 000·3692) = 0.7739.
    // Its rollers still give the top α = 3.
    ColumnCheckInput elastic = TwoBeamPortal(Mode::Braced, FarEnd::Roller, Support::Elastic);
    std::get<BaseSupport>(elastic.foot).stiffness = 1000;

    // Read off the expected values: roller far ends give α = 3 in either mode, continuous beams
    // give 6 in sway and 2 braced, clamped far ends give 4, and a hinged foot gives c_b = 0.
    const Row rows[] = {
        {"sway rollers hinged", TwoBeamPortal(Mode::Sway, FarEnd::Roller, Support::Hinged),
         7.138407367280608, 0.0},
        {"sway continuous fixed", TwoBeamPortal(Mode::Sway, FarEnd::Continuous, Support::Fixed),
         14.276814734561216, std::nullopt},
        {"braced continuous", TwoBeamPortal(Mode::Braced, FarEnd::Continuous, Support::Hinged),
         4.758938244853738, 0.0},
        {"braced clamped far ends", TwoBeamPortal(Mode::Braced, FarEnd::Fixed, Support::Hinged),
         9.517876489707476, 0.0},
        {"column above", above, 2.379469122426869, std::nullopt},
        {"foot joint with column below", footJoint, 7.138407367280608, 1.5296587215601303},
        {"foot joint, clamped far ends", footJointFixedEnds, 9.517876489707476, 1.5028226036380228},
        {"elastic base", elastic, 7.138407367280608, 0.773874013310633},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ColumnCheck check = checkColumn(row.input);
        ASSERT_TRUE(check.error.empty()) << check.error;
        // The tolerance is relative, a few units in the last place, because both sides should come
        // from the same arithmetic on the same J/L sums.
        EXPECT_NEAR(check.cTop, row.cTop, 1e-14 * row.cTop);
        ASSERT_EQ(check.cBottom.has_value(), row.cBottom.has_value());
        if (row.cBottom) {
            EXPECT_NEAR(*check.cBottom, *row.cBottom, 1e-14 * *row.cBottom);
        }
        // Solving the expected restraints independently ties the exact μ only to the mode and the
        // two restraints. The restraint the row leaves empty goes in as infinity, a clamp.
        const SpringSolution exact
            = exactMuOfSprings(row.input.mode, row.cTop, row.cBottom.value_or(kInfinity));
        ASSERT_TRUE(check.exact.defined) << check.exact.reason;
        EXPECT_NEAR(check.exact.mu, exact.mu, 1e-13 * exact.mu);
    }
}

// The elastic base table through the whole model: n = 1 with continuous beams (c_t = 6) on a
// base of S = 4·21 000·Jc/(100·Lc) kN·m/rad, c_b = 4.
TEST(ColumnRestraint, AnElasticBaseMeetsTheBaseTable)
{
    // The column itself serves as the one beam, so n = 1 and continuous sway beams give c_t = 6.
    // The stiffness is 4·21 000·3692/(100·600) = 5168.8, which gives c_b = 4 and the table's
    // 1.3868.
    ColumnCheckInput input {.mode = Mode::Sway,
                            .farEnd = FarEnd::Continuous,
                            .column = kColumn,
                            .top = {.beams = {kColumn}, .otherColumn = {}},
                            .foot = BaseSupport {.support = Support::Elastic, .stiffness = 5168.8}};
    const ColumnCheck check = checkColumn(input);
    ASSERT_TRUE(check.exact.defined);
    EXPECT_NEAR(*check.cBottom, 4, 1e-14);
    EXPECT_NEAR(check.exact.mu, 1.3868, 5e-5);
    // The standard's multi-storey formula with p = c_b/6.
    EXPECT_EQ(check.code.formula, "sway-multi-n-gt-0.2-elastic-base");
    EXPECT_NEAR(*check.code.p, 4.0 / 6, 1e-15);
    // A stiffness of 0 is a hinge.
    std::get<BaseSupport>(input.foot).stiffness = 0;
    EXPECT_NEAR(checkColumn(input).exact.mu, 2.3279, 5e-5);
}

// One press of the effective-length window: its frame case and base condition, plus the members as
// typed. For a one-beam frame, left stays empty.
struct Press
{
    const char *name;
    calculation::FrameCase frameCase;
    calculation::BaseCondition base;
    Member column, left, right;
};

// std::to_string writes six fixed decimals, which is exact for these inputs with at most one
// decimal. The window therefore reads the same numbers that checkColumn gets, and the ASCII digits
// widen unchanged to UTF-16.
std::u16string Text(double value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// The single-storey sway check reproduces the window's press bit for bit: the same n, the same
// unrounded μ, and the exact μ, difference and verdict that the window gives beside them for
// the frame as drawn (beams to rollers).
TEST(ColumnCheckSingleStorey, GivesTheWindowsNumbersToTheLastBit)
{
    using calculation::BaseCondition;
    using calculation::FrameCase;
    // The odd digits test rounding away from tidy ratios. The slender beam (J 11.5 against 96 170)
    // drives n close to zero.
    const Press presses[] = {
        {"two beams hinged", FrameCase::TwoBeams, BaseCondition::Hinged, kColumn, kLeftBeam,
         kRightBeam},
        {"two beams fixed", FrameCase::TwoBeams, BaseCondition::Fixed, kColumn, kLeftBeam,
         kRightBeam},
        {"one beam hinged", FrameCase::OneBeam, BaseCondition::Hinged, {8091, 450}, {}, {869, 600}},
        {"one beam fixed", FrameCase::OneBeam, BaseCondition::Fixed, {8091, 450}, {}, {869, 600}},
        {"odd digits hinged",
         FrameCase::TwoBeams,
         BaseCondition::Hinged,
         {5696.3, 517.7},
         {1317.1, 803.3},
         {1943.9, 611.1}},
        {"odd digits fixed",
         FrameCase::TwoBeams,
         BaseCondition::Fixed,
         {5696.3, 517.7},
         {1317.1, 803.3},
         {1943.9, 611.1}},
        {"slender beam hinged",
         FrameCase::OneBeam,
         BaseCondition::Hinged,
         {96170, 1200},
         {},
         {11.5, 900}},
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.name);
        const bool twoBeams = p.frameCase == FrameCase::TwoBeams;
        // In a one-beam frame the first beam's fields are empty text, matching what the window
        // shows for that case.
        const calculation::FieldTexts texts {
            .lc = Text(p.column.length),
            .lr1 = twoBeams ? Text(p.left.length) : u"",
            .lr2 = Text(p.right.length),
            .j1 = twoBeams ? Text(p.left.j) : u"",
            .j2 = Text(p.right.j),
            .jc = Text(p.column.j),
        };
        const calculation::Outcome outcome
            = calculation::CalculateEffectiveLength(p.frameCase, p.base, texts, u'.');
        ASSERT_EQ(outcome.kind, calculation::Outcome::Kind::Result);

        const bool hinged = p.base == BaseCondition::Hinged;
        // Mode and far end stay at their defaults. The expectations below, sway formulas and a
        // roller comparison, hold only while those defaults describe the frame as the window draws
        // it.
        ColumnCheckInput input {.column = p.column,
                                .foot = BaseSupport {hinged ? Support::Hinged : Support::Fixed}};
        if (twoBeams)
            input.top.beams.push_back(p.left);
        input.top.beams.push_back(p.right);
        const ColumnCheck check = checkColumn(input);
        ASSERT_TRUE(check.code.defined) << check.code.reason;
        EXPECT_EQ(check.code.n, outcome.n);
        // Equality here is exact, not within a tolerance: the check must reach the same unrounded
        // μ, bit for bit, as the window does.
        EXPECT_EQ(check.code.mu, outcome.unroundedMu);
        EXPECT_EQ(check.code.formula, hinged ? "sway-single-hinged" : "sway-single-fixed");
        EXPECT_FALSE(check.code.p.has_value());
        EXPECT_EQ(check.code.warnings, 0u);

        // This is the window's own comparison, built from its n and unrounded μ. The check's exact
        // μ, difference and verdict must match it exactly.
        const Comparison before = compareWithExact(hinged ? Base::Hinged : Base::Fixed,
                                                   FarEnd::Roller, outcome.n, outcome.unroundedMu);
        ASSERT_TRUE(check.exact.defined);
        EXPECT_EQ(check.exact.mu, before.exact.mu);
        EXPECT_EQ(*check.difference, before.difference);
        EXPECT_EQ(check.verdict == Verdict::Unconservative, before.unconservative);
    }
}

// The verdict follows the sign of the difference at the 2 % line. With continuous beams on a
// hinged foot the standard's value runs from 2.6 % below the exact one (n = 0.05) to within
// 1 %, so a sweep of n crosses the line.
TEST(ColumnVerdict, FollowsTheDifferenceAtTwoPerCent)
{
    bool sawSafe = false, sawUnconservative = false;
    for (int i = 0; i <= 100; ++i) {
        // The sweep runs over 101 values of n, each 2^(1/20) times the last. It goes from 0.05 up
        // to 0.05·2⁵ = 1.6.
        const double n = 0.05 * std::pow(2.0, i / 20.0);
        // A unit column with a beam of J/L n makes the beam-to-column ratio n itself, and
        // continuous sway beams then give c_t = 6n. The foot keeps the default support.
        ColumnCheckInput input {.farEnd = FarEnd::Continuous,
                                .column = {1, 1},
                                .top = {.beams = {{n, 1}}, .otherColumn = {}}};
        const ColumnCheck check = checkColumn(input);
        ASSERT_TRUE(check.difference.has_value());
        EXPECT_NEAR(*check.difference, (check.code.mu - check.exact.mu) / check.exact.mu, 1e-15);
        // Only a shortfall strictly beyond −2 % is unconservative. A difference of exactly −0.02
        // counts as Safe.
        const bool unconservative = *check.difference < -0.02;
        EXPECT_EQ(check.verdict, unconservative ? Verdict::Unconservative : Verdict::Safe) << n;
        (unconservative ? sawUnconservative : sawSafe) = true;
    }
    // Both flags must be set, which proves the sweep really crossed the 2 % line.
    EXPECT_TRUE(sawSafe && sawUnconservative);
}

TEST(ColumnVerdict, IsNotDecidableWhenEitherValueIsMissing)
{
    // No beam at the top over a hinged foot: sway has neither value, and a braced column has
    // both (pinned at both ends, μ = 1 either way).
    ColumnCheckInput input {.column = kColumn};
    // With no beam at the top and a hinged foot, a sway column has no restraint at either end.
    // Nothing can be solved, yet the input is not in error, so error stays empty while
    // exact.reason explains the gap.
    const ColumnCheck sway = checkColumn(input);
    EXPECT_TRUE(sway.error.empty());
    EXPECT_FALSE(sway.code.defined);
    EXPECT_FALSE(sway.exact.defined);
    EXPECT_FALSE(sway.exact.reason.empty());
    EXPECT_FALSE(sway.difference.has_value());
    EXPECT_EQ(sway.verdict, Verdict::NotDecidable);
    EXPECT_FALSE(sway.codeEffectiveLength.has_value());
    EXPECT_FALSE(sway.exactEffectiveLength.has_value());

    input.mode = Mode::Braced;
    const ColumnCheck braced = checkColumn(input);
    // The code μ is compared for equality, and the solved exact μ only to 1e-12.
    EXPECT_EQ(braced.code.mu, 1);
    EXPECT_NEAR(braced.exact.mu, 1, 1e-12);
    EXPECT_NEAR(*braced.difference, 0, 1e-12);
    EXPECT_EQ(braced.verdict, Verdict::Safe);
}

TEST(ColumnEffectiveLength, IsEachMuTimesTheColumnsLength)
{
    const ColumnCheck check
        = checkColumn(TwoBeamPortal(Mode::Sway, FarEnd::Roller, Support::Hinged));
    ASSERT_TRUE(check.code.defined && check.exact.defined);
    // Both effective lengths are the plain product μ·600, compared exactly.
    EXPECT_EQ(*check.codeEffectiveLength, check.code.mu * 600);
    EXPECT_EQ(*check.exactEffectiveLength, check.exact.mu * 600);
    EXPECT_EQ(check.verdict, Verdict::Unconservative); // rollers: the standard's value is low
    // A nearly free column: μ near 10¹⁵⁰ on a length near 10³⁰⁰ has no finite L_ef, but keeps
    // its μ.
    ColumnCheckInput loose {.column = {1e300, 1e300}, .top = {.beams = {{1e-300, 1}}}};
    // A top restraint of a few times 10⁻³⁰⁰ gives μ near 10¹⁵⁰. Multiplied by a length of 10³⁰⁰ it
    // exceeds the largest double, so the effective length is left empty and not reported as
    // infinity.
    const ColumnCheck far = checkColumn(loose);
    ASSERT_TRUE(far.exact.defined) << far.exact.reason;
    EXPECT_TRUE(std::isfinite(far.exact.mu));
    EXPECT_FALSE(far.exactEffectiveLength.has_value());
}

TEST(ColumnRefusal, SaysWhatIsWrongWithTheInput)
{
    struct Row
    {
        const char *name;
        ColumnCheckInput input;
        const char *error;
    };
    // Each row starts from a valid sway portal on rollers and a hinged foot, then changes one
    // thing, so the refusal can come only from that change.
    const auto with = [](auto change) {
        ColumnCheckInput input = TwoBeamPortal(Mode::Sway, FarEnd::Roller, Support::Hinged);
        change(input);
        return input;
    };
    // Replaces the foot with an elastic base of the given stiffness, leaving everything else
    // valid.
    const auto elastic = [&](double stiffness) {
        return with([stiffness](ColumnCheckInput &i) {
            i.foot = BaseSupport {.support = Support::Elastic, .stiffness = stiffness};
        });
    };
    // The same refusal text is expected for a negative, NaN or infinite stiffness.
    const char *stiffness
        = "Коравината на еластичната основа трябва да е крайно неотрицателно число";
    const Row rows[] = {
        {"column without J", with([](auto &i) { i.column.j = 0; }),
         "Инерционният момент на колоната трябва да е крайно положително число"},
        {"column length NaN", with([](auto &i) { i.column.length = kNaN; }),
         "Дължината на колоната трябва да е крайно положително число"},
        {"top beam J negative", with([](auto &i) { i.top.beams[1].j = -2510; }),
         "Инерционният момент на ригела трябва да е крайно положително число"},
        {"foot beam without length", with([](auto &i) {
             // A top storey is used so that a beam foot is allowed, and the refusal can only come
             // from the beam's zero length.
             i.storey = Storey::Top;
             i.foot = Joint {.beams = {{2510, 0}}, .otherColumn = {}};
         }),
         "Дължината на ригела трябва да е крайно положително число"},
        {"column above infinite", with([](auto &i) {
             i.top.otherColumn = Member {kInfinity, 300};
         }),
         "Инерционният момент на съседната колона трябва да е крайно положително число"},
        {"column below without length", with([](auto &i) {
             // The column below is checked for its length as well as its J. A length of −1 is
             // refused here.
             i.storey = Storey::Intermediate;
             i.foot = Joint {.beams = {kRightBeam}, .otherColumn = Member {3692, -1}};
         }),
         "Дължината на съседната колона трябва да е крайно положително число"},
        {"negative base stiffness", elastic(-1), stiffness},
        {"base stiffness NaN", elastic(kNaN), stiffness},
        {"base stiffness infinite", elastic(kInfinity), stiffness},
        {"no spans", with([](auto &i) { i.spans = 0; }),
         "Броят на отворите трябва да е цяло число, поне 1"},
        {"single storey on beams", with([](auto &i) { i.foot = Joint {.beams = {kRightBeam}}; }),
         "Колона от долния или единствения етаж стъпва на основа, а не на ригели"},
        {"top storey on a base", with([](auto &i) { i.storey = Storey::Top; }),
         "Колона от горен или междинен етаж стъпва на ригели, а не на основа"},
        {"restraint beyond a double", with([](auto &i) {
             // Each member is finite and positive on its own. The beam's J/L of 10⁶⁰⁰ against the
             // column's 10⁻⁶⁰⁰ still puts the ratio near 10¹²⁰⁰, beyond any double.
             i.column = {1e-300, 1e300};
             i.top.beams = {{1e300, 1e-300}};
         }),
         "Отношението на коравините е извън обхвата на изчислението"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ColumnCheck check = checkColumn(row.input);
        // Every refusal clears both μ values and carries the same text as exact.reason. It leaves
        // no difference and no verdict beyond NotDecidable.
        EXPECT_EQ(check.error, row.error);
        EXPECT_FALSE(check.code.defined);
        EXPECT_FALSE(check.exact.defined);
        EXPECT_EQ(check.exact.reason, row.error);
        EXPECT_EQ(check.verdict, Verdict::NotDecidable);
        EXPECT_FALSE(check.difference.has_value());
    }
}

} // namespace
} // namespace tarvel::stability
