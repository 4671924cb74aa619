// The whole-frame solve against a finite-element model of the same frames, written here apart
// from it: Euler–Bernoulli beam elements (cubic, with the consistent geometric stiffness of the
// column loads), joints shared by columns and beams, every floor moving sideways as one
// (axially rigid beams) and no joint moving vertically (axially rigid columns). Its buckling
// loads are those of K − λ·K_G, found by bisection on the count of negative pivots of a dense
// LDLᵀ, the Sturm count of the pencil. Cubic elements err as h⁴ in the buckling load, so two
// meshes extrapolated agree with the exact solve to well under 1e-6.

#include "stability/frame_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvel::stability {
namespace {

// The finite-element frame: a dense stiffness and geometric stiffness over the free unknowns.
class ElementFrame
{
public:
    ElementFrame(const FrameModel &model, int elementsPerMember)
    {
        const std::size_t storeys = model.storeys.size(), lines = model.lines();
        // Each floor's sideways movement; a braced storey's top moves with its foot, the ground
        // not at all.
        std::vector<int> &floorSway = m_floorSway;
        floorSway.assign(storeys + 1, -1);
        for (std::size_t s = 0; s < storeys; ++s)
            floorSway[s + 1] = model.storeys[s].braced ? floorSway[s] : newUnknown();
        std::vector<std::vector<int>> &rotation = m_rotation;
        rotation.assign(storeys + 1, std::vector<int>(lines, -1));
        for (std::size_t level = 0; level <= storeys; ++level)
            for (std::size_t l = 0; l < lines; ++l)
                if (level > 0 || model.bases[l].kind != FrameBase::Kind::Fixed)
                    rotation[level][l] = newUnknown();

        for (std::size_t s = 0; s < storeys; ++s) {
            const FrameStorey &storey = model.storeys[s];
            for (std::size_t l = 0; l < lines; ++l)
                addMember(elementsPerMember, storey.height, storey.columns[l].j,
                          storey.columns[l].n, floorSway[s], rotation[s][l], floorSway[s + 1],
                          rotation[s + 1][l]);
            for (std::size_t b = 0; b < model.bays.size(); ++b)
                addMember(elementsPerMember, model.bays[b], storey.beams[b].j, 0, -1,
                          rotation[s + 1][b], -1, rotation[s + 1][b + 1]);
        }
        m_size = std::size_t(m_unknowns);
        m_k.assign(m_size * m_size, 0);
        m_g.assign(m_size * m_size, 0);
        for (const Element &e : m_elements)
            assemble(e);
        for (std::size_t l = 0; l < lines; ++l)
            if (model.bases[l].kind == FrameBase::Kind::Elastic) {
                const auto i = std::size_t(rotation[0][l]);
                m_k[i * m_size + i] += model.bases[l].stiffness * 100; // kN·m → kN·cm
            }
    }

    // How many buckling loads lie below λ: the negative pivots of K − λ·K_G.
    int countBelow(double lambda) const
    {
        std::vector<double> a(m_size * m_size);
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = m_k[i] - lambda * m_g[i];
        int negative = 0;
        for (std::size_t j = 0; j < m_size; ++j) {
            const double d = a[j * m_size + j];
            if (d < 0)
                ++negative;
            const double *pivotRow = &a[j * m_size];
            for (std::size_t i = j + 1; i < m_size; ++i) {
                double *row = &a[i * m_size];
                const double l = row[j] / d;
                if (l == 0)
                    continue;
                for (std::size_t k = j + 1; k < m_size; ++k)
                    row[k] -= l * pivotRow[k];
            }
        }
        return negative;
    }

    // The k-th buckling load (1 = the lowest), by bisection on the count.
    double bucklingLoad(int k, double tolerance = 1e-12) const
    {
        double lo = 0, hi = 1;
        while (countBelow(hi) < k)
            hi *= 2;
        while (hi - lo > tolerance * hi) {
            const double mid = 0.5 * (lo + hi);
            (countBelow(mid) >= k ? hi : lo) = mid;
        }
        return 0.5 * (lo + hi);
    }

    // The buckling mode of the lowest load λ1 at the joints: inverse iteration with the shift
    // just below λ1, (K − σ·K_G)·x' = K_G·x, by Gaussian elimination on the positive definite
    // shifted matrix. rotations[level][line] (0 where clamped) and the floors' sideways
    // displacements.
    struct JointMode
    {
        std::vector<std::vector<double>> rotations;
        std::vector<double> floors;
    };
    JointMode mode(double lowestLoad) const
    {
        const double shift = lowestLoad * (1 - 1e-7);
        std::vector<double> a(m_size * m_size);
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = m_k[i] - shift * m_g[i];
        // Factorise once (no pivoting: the matrix is positive definite), then solve repeatedly.
        for (std::size_t j = 0; j < m_size; ++j)
            for (std::size_t i = j + 1; i < m_size; ++i) {
                const double l = a[i * m_size + j] / a[j * m_size + j];
                a[i * m_size + j] = l;
                for (std::size_t k = j + 1; k < m_size; ++k)
                    a[i * m_size + k] -= l * a[j * m_size + k];
            }
        std::vector<double> x(m_size, 1.0);
        for (std::size_t i = 0; i < m_size; ++i)
            x[i] += 0.3 * std::cos(double(i));
        for (int step = 0; step < 6; ++step) {
            std::vector<double> b(m_size, 0.0);
            for (std::size_t i = 0; i < m_size; ++i)
                for (std::size_t k = 0; k < m_size; ++k)
                    b[i] += m_g[i * m_size + k] * x[k];
            for (std::size_t i = 0; i < m_size; ++i)
                for (std::size_t k = 0; k < i; ++k)
                    b[i] -= a[i * m_size + k] * b[k];
            for (std::size_t i = m_size; i-- > 0;) {
                for (std::size_t k = i + 1; k < m_size; ++k)
                    b[i] -= a[i * m_size + k] * b[k];
                b[i] /= a[i * m_size + i];
            }
            const double largest = *std::max_element(
                b.begin(), b.end(), [](double p, double q) { return std::fabs(p) < std::fabs(q); });
            for (std::size_t i = 0; i < m_size; ++i)
                x[i] = b[i] / largest;
        }
        JointMode out;
        const auto at = [&x](int index) { return index >= 0 ? x[std::size_t(index)] : 0.0; };
        for (const std::vector<int> &level : m_rotation) {
            out.rotations.emplace_back();
            for (const int index : level)
                out.rotations.back().push_back(at(index));
        }
        for (const int index : m_floorSway)
            out.floors.push_back(at(index));
        return out;
    }

private:
    struct Element
    {
        std::array<int, 4> unknowns; // w1, φ1, w2, φ2; -1 held
        double length, ej, n;
    };

    int newUnknown() { return m_unknowns++; }

    // A member of elements between two ends, each end's displacement across the member and its
    // rotation given (-1 where held); the inner nodes get unknowns of their own.
    void addMember(int elements, double length, double j, double n, int w1, int r1, int w2, int r2)
    {
        const double h = length / elements;
        int w = w1, r = r1;
        for (int e = 0; e < elements; ++e) {
            const bool last = e + 1 == elements;
            const int nextW = last ? w2 : newUnknown();
            const int nextR = last ? r2 : newUnknown();
            m_elements.push_back({{w, r, nextW, nextR}, h, kSteelModulus * j, n});
            w = nextW;
            r = nextR;
        }
    }

    void assemble(const Element &e)
    {
        const double l = e.length;
        const double k[4][4] = {{12, 6 * l, -12, 6 * l},
                                {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                                {-12, -6 * l, 12, -6 * l},
                                {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
        const double g[4][4] = {{36, 3 * l, -36, 3 * l},
                                {3 * l, 4 * l * l, -3 * l, -l * l},
                                {-36, -3 * l, 36, -3 * l},
                                {3 * l, -l * l, -3 * l, 4 * l * l}};
        const double kScale = e.ej / (l * l * l), gScale = e.n / (30 * l);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                if (e.unknowns[std::size_t(a)] < 0 || e.unknowns[std::size_t(b)] < 0)
                    continue;
                const std::size_t at = std::size_t(e.unknowns[std::size_t(a)]) * m_size
                    + std::size_t(e.unknowns[std::size_t(b)]);
                m_k[at] += kScale * k[a][b];
                m_g[at] += gScale * g[a][b];
            }
    }

    std::vector<int> m_floorSway; // [level], -1 on the ground
    std::vector<std::vector<int>> m_rotation; // [level][line], -1 where clamped
    int m_unknowns = 0;
    std::size_t m_size = 0;
    std::vector<Element> m_elements;
    std::vector<double> m_k, m_g;
};

// h⁴ convergence: two meshes, the second twice as fine, extrapolated.
double extrapolatedLoad(const FrameModel &model, int k)
{
    const double coarse = ElementFrame(model, 12).bucklingLoad(k);
    const double fine = ElementFrame(model, 24).bucklingLoad(k);
    return (16 * fine - coarse) / 15;
}

FrameBase base(FrameBase::Kind kind, double stiffness = 0)
{
    return {kind, stiffness};
}

FrameStorey storey(double height, bool braced, std::vector<FrameColumn> columns,
                   std::vector<double> beams)
{
    FrameStorey out {
        .height = height, .braced = braced, .columns = std::move(columns), .beams = {}};
    for (const double j : beams)
        out.beams.push_back({j});
    return out;
}

struct NamedFrame
{
    const char *name;
    FrameModel model;
};

// Irregular frames: mixed bases, unequal storeys and loads, a braced storey between swaying
// ones, a heavy inner column over a tall ground storey.
std::vector<NamedFrame> irregularFrames()
{
    using Kind = FrameBase::Kind;
    std::vector<NamedFrame> frames;
    frames.push_back(
        {"MixedBasesTwoByTwo",
         {.bays = {600, 400},
          .bases = {base(Kind::Hinged), base(Kind::Fixed), base(Kind::Elastic, 5000)},
          .storeys = {storey(500, false, {{5696, 300}, {8091, 900}, {3692, 200}}, {11770, 8356}),
                      storey(350, false, {{3692, 150}, {5696, 450}, {2772, 100}}, {8356, 5790})}}});
    frames.push_back({"BracedMiddleStorey",
                      {.bays = {700},
                       .bases = {base(Kind::Fixed), base(Kind::Hinged)},
                       .storeys = {storey(420, false, {{8091, 700}, {5696, 500}}, {11770}),
                                   storey(380, true, {{5696, 450}, {5696, 320}}, {8356}),
                                   storey(300, false, {{3692, 200}, {2772, 150}}, {5790})}}});
    frames.push_back(
        {"HeavyInnerColumnTallGround",
         {.bays = {500, 600, 500},
          .bases
          = {base(Kind::Fixed), base(Kind::Fixed), base(Kind::Elastic, 20000), base(Kind::Fixed)},
          .storeys = {storey(700, false, {{5696, 200}, {14920, 1800}, {5696, 400}, {5696, 200}},
                             {8356, 11770, 8356}),
                      storey(350, false, {{3692, 100}, {8091, 900}, {3692, 200}, {3692, 100}},
                             {5790, 8356, 5790})}}});
    frames.push_back(
        {"BracedHingedWithLightColumn",
         {.bays = {450, 650},
          .bases = {base(Kind::Hinged), base(Kind::Hinged), base(Kind::Elastic, 800)},
          .storeys = {storey(400, true, {{2003, 300}, {3692, 0}, {2003, 350}}, {8356, 3692}),
                      storey(400, true, {{2003, 150}, {3692, 500}, {1318, 100}}, {5790, 2772})}}});
    return frames;
}

TEST(FrameAgainstElements, LowestBucklingLoadAgrees)
{
    for (const NamedFrame &frame : irregularFrames()) {
        SCOPED_TRACE(frame.name);
        const FrameOutcome outcome = solveFrame(frame.model);
        ASSERT_TRUE(outcome.solution) << outcome.problem.message;
        const double reference = extrapolatedLoad(frame.model, 1);
        EXPECT_NEAR(outcome.solution->loadFactor, reference, 1e-7 * reference);
        // μ of every loaded column follows from the same λ.
        for (std::size_t s = 0; s < frame.model.storeys.size(); ++s)
            for (std::size_t l = 0; l < frame.model.lines(); ++l) {
                const FrameStorey &st = frame.model.storeys[s];
                const FrameColumnResult &c = outcome.solution->columns[s][l];
                ASSERT_EQ(c.defined, st.columns[l].n > 0);
                if (c.defined) {
                    EXPECT_NEAR(c.mu,
                                std::numbers::pi / st.height
                                    * std::sqrt(kSteelModulus * st.columns[l].j
                                                / (reference * st.columns[l].n)),
                                1e-7 * c.mu);
                }
            }
    }
}

// The Wittrick–Williams count equals the finite-element count of buckling loads below λ, for λ
// between the first six loads of the element model, some of them past the poles where a column
// on its own, clamped, would buckle.
TEST(FrameAgainstElements, CountMatchesTheElementCount)
{
    bool pastAPole = false;
    for (const NamedFrame &frame : irregularFrames()) {
        SCOPED_TRACE(frame.name);
        const ElementFrame elements(frame.model, 12);
        std::vector<double> loads;
        for (int k = 1; k <= 6; ++k)
            loads.push_back(elements.bucklingLoad(k, 1e-6));
        for (std::size_t k = 0; k < loads.size(); ++k) {
            // Halfway to the next load, or beyond the last; and just below the first.
            const double lambda
                = k + 1 < loads.size() ? 0.5 * (loads[k] + loads[k + 1]) : 1.05 * loads[k];
            SCOPED_TRACE(lambda);
            EXPECT_EQ(bucklingLoadsBelow(frame.model, lambda), std::optional<int>(int(k) + 1));
            for (std::size_t s = 0; s < frame.model.storeys.size(); ++s)
                for (const FrameColumn &column : frame.model.storeys[s].columns) {
                    const double h = frame.model.storeys[s].height;
                    const double v = h * std::sqrt(lambda * column.n / (kSteelModulus * column.j));
                    pastAPole = pastAPole || clampedEigenvaluesBelow(v) > 0;
                }
        }
        EXPECT_EQ(bucklingLoadsBelow(frame.model, 0.999 * loads[0]), std::optional<int>(0));
    }
    EXPECT_TRUE(pastAPole) << "no λ tested lies past a clamped column's buckling load";
}

// The mode at the joints agrees with the element model's, scaled alike: every joint rotation and
// every storey's drift angle (δ/h, from the floors' displacements).
TEST(FrameAgainstElements, ModeAgreesAtTheJoints)
{
    for (const NamedFrame &frame : irregularFrames()) {
        SCOPED_TRACE(frame.name);
        const FrameOutcome outcome = solveFrame(frame.model);
        ASSERT_TRUE(outcome.solution) << outcome.problem.message;
        const FrameSolution &solution = *outcome.solution;
        const ElementFrame elements(frame.model, 24);
        const ElementFrame::JointMode reference = elements.mode(solution.loadFactor);
        std::vector<double> ours, theirs;
        for (std::size_t level = 0; level < solution.rotations.size(); ++level)
            for (std::size_t l = 0; l < frame.model.lines(); ++l) {
                ours.push_back(solution.rotations[level][l]);
                theirs.push_back(reference.rotations[level][l]);
            }
        for (std::size_t s = 0; s < frame.model.storeys.size(); ++s) {
            ours.push_back(solution.sways[s]);
            theirs.push_back((reference.floors[s + 1] - reference.floors[s])
                             / frame.model.storeys[s].height);
        }
        // Both scaled so that the component that is largest in ours is 1.
        const std::size_t largest = std::size_t(
            std::max_element(ours.begin(), ours.end(),
                             [](double p, double q) { return std::fabs(p) < std::fabs(q); })
            - ours.begin());
        EXPECT_EQ(ours[largest], 1);
        for (std::size_t i = 0; i < ours.size(); ++i)
            EXPECT_NEAR(ours[i], theirs[i] / theirs[largest], 1e-5) << "component " << i;
        // Sway exactly when some storey drifts.
        bool drifts = false;
        for (std::size_t s = 0; s < frame.model.storeys.size(); ++s)
            drifts = drifts || std::fabs(solution.sways[s]) > 1e-3;
        EXPECT_EQ(solution.sway, drifts);
    }
}

} // namespace
} // namespace tarvel::stability
