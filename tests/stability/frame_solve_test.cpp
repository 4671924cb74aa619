// The whole-frame solve where the answer is known in closed form: the stability functions against
// a 200-bit evaluation, the clamped-column count at its roots, the limits that reduce a frame to
// one column, and every frame the solve must refuse.

#include "stability/exact_mu.h"
#include "stability/frame_solve.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tarvel::stability {
namespace {

constexpr double kPi = std::numbers::pi;

// s and s·c from their closed forms in 200 bits, where the cancellation at small v costs nothing.
StabilityFunctions referenceFunctions(double v)
{
    mpfr_t x, sine, cosine, d, a, b;
    mpfr_inits2(200, x, sine, cosine, d, a, b, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, v, MPFR_RNDN);
    mpfr_sin_cos(sine, cosine, x, MPFR_RNDN);
    // d = 2 − 2cos v − v·sin v
    mpfr_mul(d, x, sine, MPFR_RNDN);
    mpfr_mul_2ui(a, cosine, 1, MPFR_RNDN);
    mpfr_ui_sub(a, 2, a, MPFR_RNDN);
    mpfr_sub(d, a, d, MPFR_RNDN);
    // a = v·(sin v − v·cos v), b = v·(v − sin v)
    mpfr_mul(a, x, cosine, MPFR_RNDN);
    mpfr_sub(a, sine, a, MPFR_RNDN);
    mpfr_mul(a, a, x, MPFR_RNDN);
    mpfr_sub(b, x, sine, MPFR_RNDN);
    mpfr_mul(b, b, x, MPFR_RNDN);
    mpfr_div(a, a, d, MPFR_RNDN);
    mpfr_div(b, b, d, MPFR_RNDN);
    const StabilityFunctions out {.s = mpfr_get_d(a, MPFR_RNDN), .sc = mpfr_get_d(b, MPFR_RNDN)};
    mpfr_clears(x, sine, cosine, d, a, b, static_cast<mpfr_ptr>(nullptr));
    return out;
}

TEST(StabilityFunctions, AgreeWithHighPrecisionOnBothSidesOfTheSeries)
{
    // Tiny, either side of the switch to the closed form at v = 1, near the zero of s (4.4934),
    // and on both sides of the pole at 2π.
    for (const double v : {1e-6, 1e-3, 0.3, 0.999, 1.0, 1.001, 2.5, 4.49, 6.0, 6.5, 8.0}) {
        SCOPED_TRACE(v);
        const StabilityFunctions got = stabilityFunctions(v);
        const StabilityFunctions want = referenceFunctions(v);
        EXPECT_NEAR(got.s, want.s, 2e-14 * std::fabs(want.s) + 1e-15);
        EXPECT_NEAR(got.sc, want.sc, 2e-14 * std::fabs(want.sc));
    }
    const StabilityFunctions unloaded = stabilityFunctions(0);
    EXPECT_EQ(unloaded.s, 4);
    EXPECT_EQ(unloaded.sc, 2);
}

TEST(ClampedEigenvalues, CountsEachRootOnceItIsPassed)
{
    // The clamped-clamped column buckles at v = 2π, 2·4.493409458 (tan u = u), 4π,
    // 2·7.725251837, 6π: the count steps by one just past each.
    const std::array<double, 5> roots {2 * kPi, 2 * 4.4934094579090642, 4 * kPi,
                                       2 * 7.7252518369377068, 6 * kPi};
    EXPECT_EQ(clampedEigenvaluesBelow(0), 0);
    EXPECT_EQ(clampedEigenvaluesBelow(1), 0);
    for (std::size_t k = 0; k < roots.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(clampedEigenvaluesBelow(roots[k] * (1 - 1e-9)), int(k));
        EXPECT_EQ(clampedEigenvaluesBelow(roots[k] * (1 + 1e-9)), int(k) + 1);
    }
}

// A frame of storeys of the same columns and beams; tests then change what they need.
FrameModel uniformFrame(std::vector<double> bays, std::vector<double> heights, FrameBase base,
                        FrameColumn column, FrameBeam beam, bool braced = false)
{
    FrameModel model;
    model.bays = std::move(bays);
    model.bases.assign(model.lines(), base);
    for (const double height : heights) {
        FrameStorey storey;
        storey.height = height;
        storey.braced = braced;
        storey.columns.assign(model.lines(), column);
        storey.beams.assign(model.bays.size(), beam);
        model.storeys.push_back(storey);
    }
    return model;
}

const FrameBase kHinged {FrameBase::Kind::Hinged, 0};
const FrameBase kFixed {FrameBase::Kind::Fixed, 0};

// One loaded column whose beams run to columns of negligible stiffness and no load on hinges:
// rollers, as the window draws the frame. The single-column solve gives v·tan v = 3n (hinged) or
// v·cot v = −3n (fixed); the far columns' stiffness, 1e-12 of the column's, moves μ by about as
// much.
TEST(FrameLimits, ColumnWithBeamsToRollersIsTheSingleColumnSolve)
{
    struct Row
    {
        const char *name;
        Base base;
        bool twoBeams;
        double jc, lc, jb1, lb1, jb2, lb2;
    };
    const std::array<Row, 4> rows {
        Row {"HingedOneBeam", Base::Hinged, false, 5696, 600, 8356, 1200, 0, 0},
        Row {"FixedOneBeam", Base::Fixed, false, 5696, 600, 8356, 1200, 0, 0},
        Row {"HingedTwoBeams", Base::Hinged, true, 3692, 450, 2510, 300, 11770, 800},
        Row {"FixedTwoBeamsStiff", Base::Fixed, true, 1943, 700, 25170, 400, 25170, 500}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const double tiny = 1e-12 * row.jc;
        FrameModel model;
        model.bays
            = row.twoBeams ? std::vector<double> {row.lb1, row.lb2} : std::vector<double> {row.lb1};
        model.bases.assign(model.lines(), kHinged);
        FrameStorey storey {.height = row.lc, .braced = false, .columns = {}, .beams = {}};
        storey.columns.assign(model.lines(), FrameColumn {.j = tiny, .n = 0});
        const std::size_t loaded = row.twoBeams ? 1 : 0;
        storey.columns[loaded] = {.j = row.jc, .n = 500};
        model.bases[loaded] = row.base == Base::Hinged ? kHinged : kFixed;
        storey.beams.push_back({row.jb1});
        if (row.twoBeams)
            storey.beams.push_back({row.jb2});
        model.storeys.push_back(storey);

        std::vector<Member> beams {{row.jb1, row.lb1}};
        if (row.twoBeams)
            beams.push_back({row.jb2, row.lb2});
        const ExactMu single = exactMu(row.base, FarEnd::Roller, Member {row.jc, row.lc}, beams);
        ASSERT_TRUE(single.defined);

        const FrameOutcome outcome = solveFrame(model);
        ASSERT_TRUE(outcome.solution) << outcome.problem.message;
        const FrameColumnResult &column = outcome.solution->columns[0][loaded];
        ASSERT_TRUE(column.defined);
        EXPECT_NEAR(column.mu, single.mu, 1e-9 * single.mu);
        EXPECT_TRUE(outcome.solution->sway);
        EXPECT_FALSE(outcome.solution->columns[0][loaded == 0 ? 1 : 0].defined);
    }
}

// A symmetric one-bay portal under equal loads sways with the beam in double curvature:
// v·tan v = 6n (hinged feet) and v·cot v = −6n (fixed feet). Both top joints turn alike.
TEST(FrameLimits, SymmetricPortalSwaysWithTheBeamInDoubleCurvature)
{
    for (const FrameBase base : {kHinged, kFixed}) {
        SCOPED_TRACE(base.kind == FrameBase::Kind::Hinged ? "hinged" : "fixed");
        const FrameModel model
            = uniformFrame({900}, {550}, base, {.j = 8091, .n = 640}, {.j = 11770});
        const ExactMu single
            = exactMu(base.kind == FrameBase::Kind::Hinged ? Base::Hinged : Base::Fixed,
                      FarEnd::Continuous, Member {8091, 550}, std::array {Member {11770, 900}});
        const FrameOutcome outcome = solveFrame(model);
        ASSERT_TRUE(outcome.solution) << outcome.problem.message;
        const FrameSolution &solution = *outcome.solution;
        for (const FrameColumnResult &column : solution.columns[0])
            EXPECT_NEAR(column.mu, single.mu, 1e-9 * single.mu);
        const double v = kPi / single.mu;
        EXPECT_NEAR(solution.loadFactor, v * v * kSteelModulus * 8091 / (550.0 * 550) / 640,
                    1e-9 * solution.loadFactor);
        EXPECT_TRUE(solution.sway);
        EXPECT_NEAR(solution.rotations[1][0], solution.rotations[1][1], 1e-9);
        EXPECT_NE(solution.sways[0], 0);
    }
}

// Cases of one column line, whose μ is the textbook's: a braced pin-ended column (1), braced on
// a clamp (0.699156, tan v = v), a free-standing cantilever (2), and a braced column of two equal
// storeys with equal loads on hinges, each storey buckling as a pin-ended column (1).
TEST(FrameLimits, ColumnLineAloneGivesTheClassicalFactors)
{
    struct Row
    {
        const char *name;
        FrameBase base;
        bool braced;
        int storeys;
        double mu;
    };
    const std::array<Row, 4> rows {Row {"BracedPinned", kHinged, true, 1, 1},
                                   Row {"BracedOnClamp", kFixed, true, 1, kPi / 4.4934094579090642},
                                   Row {"Cantilever", kFixed, false, 1, 2},
                                   Row {"TwoBracedStoreysPinned", kHinged, true, 2, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const FrameModel model
            = uniformFrame({}, std::vector<double>(std::size_t(row.storeys), 400), row.base,
                           {.j = 2003, .n = 100}, {}, row.braced);
        const FrameOutcome outcome = solveFrame(model);
        ASSERT_TRUE(outcome.solution) << outcome.problem.message;
        for (const auto &storey : outcome.solution->columns)
            EXPECT_NEAR(storey[0].mu, row.mu, 1e-9 * row.mu);
        EXPECT_EQ(outcome.solution->sway, !row.braced);
    }
}

// A braced frame's mode moves no storey; the pinned columns of a braced storey under tiny beams
// buckle as pin-ended ones whatever their neighbours carry.
TEST(FrameLimits, BracedStoreyOfPinnedColumns)
{
    FrameModel model
        = uniformFrame({500, 700}, {380}, kHinged, {.j = 1943, .n = 100}, {.j = 1e-9}, true);
    model.storeys[0].columns[1].n = 40;
    const FrameOutcome outcome = solveFrame(model);
    ASSERT_TRUE(outcome.solution) << outcome.problem.message;
    EXPECT_FALSE(outcome.solution->sway);
    // The most loaded columns reach their own Euler load; the lighter one is 2.5 times below it.
    EXPECT_NEAR(outcome.solution->columns[0][0].mu, 1, 1e-9);
    EXPECT_NEAR(outcome.solution->columns[0][1].mu, std::sqrt(2.5), 1e-9);
    EXPECT_NEAR(outcome.solution->columns[0][0].nCr, kPi * kPi * kSteelModulus * 1943 / (380 * 380),
                1e-6);
}

// The load factor scales inversely with the loads, and μ not at all; doubling every J doubles λ.
TEST(FrameSolve, ScalesWithLoadsAndStiffness)
{
    FrameModel model
        = uniformFrame({600, 450}, {500, 350}, kFixed, {.j = 5696, .n = 300}, {.j = 8356});
    model.storeys[1].columns[2].n = 0;
    const FrameOutcome base = solveFrame(model);
    ASSERT_TRUE(base.solution);
    FrameModel heavier = model, stiffer = model;
    for (FrameStorey &storey : heavier.storeys)
        for (FrameColumn &column : storey.columns)
            column.n *= 3;
    for (FrameStorey &storey : stiffer.storeys) {
        for (FrameColumn &column : storey.columns)
            column.j *= 2;
        for (FrameBeam &beam : storey.beams)
            beam.j *= 2;
    }
    const FrameOutcome heavy = solveFrame(heavier), stiff = solveFrame(stiffer);
    ASSERT_TRUE(heavy.solution && stiff.solution);
    const double lambda = base.solution->loadFactor;
    EXPECT_NEAR(heavy.solution->loadFactor, lambda / 3, 1e-9 * lambda);
    EXPECT_NEAR(stiff.solution->loadFactor, 2 * lambda, 1e-9 * lambda);
    EXPECT_NEAR(heavy.solution->columns[0][1].mu, base.solution->columns[0][1].mu, 1e-9);
    EXPECT_FALSE(base.solution->columns[1][2].defined);
    EXPECT_LT(base.solution->counts, 120);
}

TEST(FrameSolve, RefusesWhatItCannotSolve)
{
    using Kind = FrameProblem::Kind;
    using Item = FrameProblem::Item;
    const FrameModel good
        = uniformFrame({600}, {400, 300}, kFixed, {.j = 5696, .n = 300}, {.j = 8356});
    struct Row
    {
        const char *name;
        FrameModel model;
        Kind kind;
        Item item;
        int storey, index;
    };
    std::vector<Row> rows;
    const auto changed = [&good](auto change) {
        FrameModel model = good;
        change(model);
        return model;
    };
    rows.push_back({"NoStoreys", changed([](FrameModel &m) { m.storeys.clear(); }), Kind::Empty,
                    Item::None, -1, -1});
    rows.push_back(
        {"ZeroBay", changed([](FrameModel &m) { m.bays[0] = 0; }), Kind::Value, Item::Bay, -1, 0});
    rows.push_back({"TooFewBases", changed([](FrameModel &m) { m.bases.pop_back(); }), Kind::Shape,
                    Item::Base, -1, -1});
    rows.push_back({"ElasticBaseWithoutStiffness", changed([](FrameModel &m) {
                        m.bases[1] = {FrameBase::Kind::Elastic, 0};
                    }),
                    Kind::Value, Item::Base, -1, 1});
    rows.push_back({"NaNHeight", changed([](FrameModel &m) {
                        m.storeys[1].height = std::numeric_limits<double>::quiet_NaN();
                    }),
                    Kind::Value, Item::Height, 1, -1});
    rows.push_back({"MissingColumn",
                    changed([](FrameModel &m) { m.storeys[1].columns.pop_back(); }), Kind::Shape,
                    Item::ColumnJ, 1, -1});
    rows.push_back({"Tension", changed([](FrameModel &m) { m.storeys[1].columns[1].n = -5; }),
                    Kind::Value, Item::ColumnN, 1, 1});
    rows.push_back({"InfiniteColumnJ", changed([](FrameModel &m) {
                        m.storeys[0].columns[0].j = std::numeric_limits<double>::infinity();
                    }),
                    Kind::Value, Item::ColumnJ, 0, 0});
    rows.push_back({"NegativeBeamJ", changed([](FrameModel &m) { m.storeys[0].beams[0].j = -1; }),
                    Kind::Value, Item::BeamJ, 0, 0});
    rows.push_back({"NoLoad", changed([](FrameModel &m) {
                        for (FrameStorey &s : m.storeys)
                            for (FrameColumn &c : s.columns)
                                c.n = 0;
                    }),
                    Kind::NoLoad, Item::ColumnN, -1, -1});
    // A column line alone, free to sway on a hinge; and a hinged portal under tiny beams, whose
    // stiffness against sway is some 1e-14 of the columns'.
    rows.push_back({"SwayingColumnOnHinge",
                    uniformFrame({}, {400}, kHinged, {.j = 100, .n = 10}, {}), Kind::Mechanism,
                    Item::None, -1, -1});
    rows.push_back({"HingedPortalWithoutBeams",
                    uniformFrame({600}, {400}, kHinged, {.j = 5696, .n = 10}, {.j = 1e-10}),
                    Kind::Mechanism, Item::None, -1, -1});
    rows.push_back({"NumbersTooFarApart", changed([](FrameModel &m) {
                        m.storeys[0].beams[0].j = 1e-300;
                        m.storeys[1].beams[0].j = 1e300;
                    }),
                    Kind::OutOfRange, Item::None, -1, -1});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const FrameOutcome outcome = solveFrame(row.model);
        EXPECT_FALSE(outcome.solution);
        EXPECT_EQ(outcome.problem.kind, row.kind);
        EXPECT_EQ(outcome.problem.item, row.item);
        EXPECT_EQ(outcome.problem.storey, row.storey);
        EXPECT_EQ(outcome.problem.index, row.index);
        EXPECT_FALSE(outcome.problem.message.empty());
    }
    EXPECT_TRUE(solveFrame(good).solution);
}

} // namespace
} // namespace tarvel::stability
