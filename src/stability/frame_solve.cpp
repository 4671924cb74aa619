#include "stability/frame_solve.h"

#include "stability/banded_ldlt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace tarvel::stability {

namespace {

constexpr double kPi = std::numbers::pi;
// Below this v the closed forms of s and s·c lose digits to cancellation (their denominator
// goes as v⁴/12); the series are used instead.
constexpr double kSeriesLimit = 1;
// The solve runs in t = v_max²/π², v_max the largest v of the frame's columns. At t = 4.5 that
// column is past v = 2π, its first clamped-clamped buckling load, so J ≥ J0 ≥ 1: the frame has
// buckled, and [0, 4.5] brackets λ_cr for every frame.
constexpr double kUpperT = 4.5;
constexpr double kRelativeTolerance = 1e-10;
// Far more than bisection from 4.5 down to the smallest double and then to 1e-10 needs.
constexpr int kMostCounts = 4000;
// At zero load a pivot this small against its diagonal entry means a mechanism: the frame, or a
// part of it, moves without load (a single column line on a hinge, say).
constexpr double kMechanismPivot = 1e-10;
// A mode sways when some storey's drift angle reaches this share of its largest component.
constexpr double kSwayShare = 1e-6;
constexpr int kInverseIterations = 4;

// Where each unknown sits: rotation[level][line] (level 0 the bases) and sway[storey], -1 for a
// clamped base or a braced storey. Storey by storey, so that K is banded.
struct Layout
{
    std::vector<std::vector<int>> rotation;
    std::vector<int> sway;
    std::size_t size = 0;
};

Layout layoutOf(const FrameModel &model)
{
    Layout layout;
    const std::size_t storeys = model.storeys.size();
    int next = 0;
    layout.rotation.resize(storeys + 1);
    layout.sway.assign(storeys, -1);
    for (std::size_t level = 0; level <= storeys; ++level) {
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const bool clamped = level == 0 && model.bases[l].kind == FrameBase::Kind::Fixed;
            layout.rotation[level].push_back(clamped ? -1 : next++);
        }
        if (level < storeys && !model.storeys[level].braced)
            layout.sway[level] = next++;
    }
    layout.size = std::size_t(next);
    return layout;
}

// The members in K's terms: stiffness EJ/L over the frame's largest, so that no entry overflows
// whatever the units, and for a column r = v²/v_max², so that v = π·√(t·r).
struct ColumnTerms
{
    int foot, top, sway;
    double k;
    double r;
};
struct BeamTerms
{
    int left, right;
    double k;
};
struct SpringTerms
{
    int joint;
    double k;
};

bool isNormal(double x)
{
    return std::isfinite(x) && x >= std::numeric_limits<double>::min();
}

class FrameMatrix
{
public:
    // Refuses (problem set) a model whose numbers are valid but too far apart for doubles.
    explicit FrameMatrix(const FrameModel &model);

    const FrameProblem &problem() const { return m_problem; }
    std::size_t size() const { return m_layout.size; }
    const Layout &layout() const { return m_layout; }
    double qMax() const { return m_qMax; }
    const ColumnTerms &column(std::size_t storey, std::size_t line) const
    {
        return m_columns[storey * m_lines + line];
    }

    // K at t, factorised; J0 is added to the count.
    BandedMatrix::Factorisation factorise(double t, int &j0);
    const BandedMatrix &matrix() const { return m_matrix; }

private:
    void assemble(double t, int &j0);

    Layout m_layout;
    std::size_t m_lines;
    std::vector<ColumnTerms> m_columns;
    std::vector<BeamTerms> m_beams;
    std::vector<SpringTerms> m_springs;
    double m_qMax = 0;
    FrameProblem m_problem;
    BandedMatrix m_matrix;
};

std::size_t halfBandwidth(const Layout &layout, const FrameModel &model)
{
    int widest = 0;
    const auto couple = [&widest](int a, int b) {
        if (a >= 0 && b >= 0)
            widest = std::max(widest, std::abs(a - b));
    };
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        for (std::size_t l = 0; l < model.lines(); ++l) {
            couple(layout.rotation[s][l], layout.rotation[s + 1][l]);
            couple(layout.rotation[s][l], layout.sway[s]);
            couple(layout.rotation[s + 1][l], layout.sway[s]);
        }
        for (std::size_t b = 0; b < model.bays.size(); ++b)
            couple(layout.rotation[s + 1][b], layout.rotation[s + 1][b + 1]);
    }
    return std::size_t(widest);
}

FrameMatrix::FrameMatrix(const FrameModel &model)
    : m_layout(layoutOf(model))
    , m_lines(model.lines())
    , m_matrix(m_layout.size, halfBandwidth(m_layout, model))
{
    const auto outOfRange = [this] {
        m_problem.kind = FrameProblem::Kind::OutOfRange;
        m_problem.message = "Числата на рамката са твърде далеч едно от друго за изчислението";
    };
    // Every J/L against the largest; every N·L²/(E·J) against the largest.
    double reference = 0;
    for (const FrameStorey &storey : model.storeys) {
        for (const FrameColumn &column : storey.columns)
            reference = std::max(reference, column.j / storey.height);
        for (std::size_t b = 0; b < storey.beams.size(); ++b)
            reference = std::max(reference, storey.beams[b].j / model.bays[b]);
    }
    for (const FrameStorey &storey : model.storeys)
        for (const FrameColumn &column : storey.columns)
            m_qMax = std::max(
                m_qMax, column.n / kSteelModulus * (storey.height / column.j) * storey.height);
    if (!isNormal(reference) || !isNormal(m_qMax)) {
        outOfRange();
        return;
    }
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const FrameStorey &storey = model.storeys[s];
        for (std::size_t l = 0; l < m_lines; ++l) {
            const FrameColumn &column = storey.columns[l];
            const double k = column.j / storey.height / reference;
            const double q = column.n / kSteelModulus * (storey.height / column.j) * storey.height;
            if (!isNormal(k) || !std::isfinite(q)) {
                outOfRange();
                return;
            }
            m_columns.push_back({.foot = m_layout.rotation[s][l],
                                 .top = m_layout.rotation[s + 1][l],
                                 .sway = m_layout.sway[s],
                                 .k = k,
                                 .r = q / m_qMax});
        }
        for (std::size_t b = 0; b < storey.beams.size(); ++b) {
            const double k = storey.beams[b].j / model.bays[b] / reference;
            if (!isNormal(k)) {
                outOfRange();
                return;
            }
            m_beams.push_back({.left = m_layout.rotation[s + 1][b],
                               .right = m_layout.rotation[s + 1][b + 1],
                               .k = k});
        }
    }
    for (std::size_t l = 0; l < m_lines; ++l) {
        if (model.bases[l].kind != FrameBase::Kind::Elastic)
            continue;
        // kN·m/rad → kN·cm/rad, then in units of E·(J/L)_max.
        const double k = model.bases[l].stiffness * 100 / kSteelModulus / reference;
        if (!isNormal(k)) {
            outOfRange();
            return;
        }
        m_springs.push_back({.joint = m_layout.rotation[0][l], .k = k});
    }
}

void FrameMatrix::assemble(double t, int &j0)
{
    m_matrix.clear();
    const auto add = [this](int i, int j, double value) {
        if (i >= 0 && j >= 0)
            m_matrix.add(std::size_t(i), std::size_t(j), value);
    };
    for (const SpringTerms &spring : m_springs)
        add(spring.joint, spring.joint, spring.k);
    for (const BeamTerms &beam : m_beams) {
        add(beam.left, beam.left, 4 * beam.k);
        add(beam.right, beam.right, 4 * beam.k);
        add(beam.left, beam.right, 2 * beam.k);
    }
    for (const ColumnTerms &column : m_columns) {
        const double v = column.r > 0 ? kPi * std::sqrt(t * column.r) : 0;
        const StabilityFunctions f = stabilityFunctions(v);
        j0 += clampedEigenvaluesBelow(v);
        const double k = column.k;
        const double coupling = -k * (f.s + f.sc);
        add(column.foot, column.foot, k * f.s);
        add(column.top, column.top, k * f.s);
        add(column.foot, column.top, k * f.sc);
        add(column.foot, column.sway, coupling);
        add(column.top, column.sway, coupling);
        add(column.sway, column.sway, k * (2 * (f.s + f.sc) - v * v));
    }
}

BandedMatrix::Factorisation FrameMatrix::factorise(double t, int &j0)
{
    assemble(t, j0);
    return m_matrix.factorise();
}

// The count at t; nothing where K(t) is exactly singular, which a nudge of t then avoids.
std::optional<int> countAt(FrameMatrix &frame, double t)
{
    int j0 = 0;
    const BandedMatrix::Factorisation factors = frame.factorise(t, j0);
    if (!factors.ok)
        return std::nullopt;
    return j0 + factors.negativePivots;
}

std::optional<int> countNear(FrameMatrix &frame, double &t)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (const std::optional<int> count = countAt(frame, t))
            return count;
        t *= 1 + 1e-13;
    }
    return std::nullopt;
}

FrameProblem singular()
{
    FrameProblem problem;
    problem.kind = FrameProblem::Kind::OutOfRange;
    problem.message = "Матрицата на коравина е особена при всяко пробвано натоварване";
    return problem;
}

// The mode: inverse iteration with K(t) just below the critical t, positive definite with one
// eigenvalue near zero, whose vector it is. The gap to the next eigenvalue is some ten orders,
// so a few steps reach full accuracy.
std::vector<double> modeAt(FrameMatrix &frame, double t)
{
    int j0 = 0;
    std::vector<double> x(frame.size());
    if (!frame.factorise(t, j0).ok)
        return x;
    // A start that no symmetry of the frame makes orthogonal to the mode.
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = 1 + 0.5 * std::sin(1.7 * double(i) + 0.3);
    for (int step = 0; step < kInverseIterations; ++step) {
        frame.matrix().solve(x);
        double largest = 0;
        for (const double value : x)
            if (std::fabs(value) > std::fabs(largest))
                largest = value;
        if (!(std::isfinite(largest) && largest != 0))
            return std::vector<double>(frame.size());
        for (double &value : x)
            value /= largest;
    }
    return x;
}

} // namespace

StabilityFunctions stabilityFunctions(double v)
{
    if (v < kSeriesLimit) {
        // sin v − v·cos v = v³·Σ (−1)^(k+1)·2k·v^(2k−2)/(2k+1)!, v − sin v = v³·Σ (−1)^(k+1)·
        // v^(2k−2)/(2k+1)!, 2 − 2cos v − v·sin v = v⁴·Σ_(k≥2) (−1)^(k+1)·(2 − 2k)·v^(2k−4)/(2k)!;
        // the terms fall fast enough below v = 1 that twelve of each reach full precision.
        const double v2 = v * v;
        double a = 0, b = 0, d = 0;
        double p = 1.0 / 6; // v^(2k−2)/(2k+1)!
        double q = 1.0 / 24; // v^(2k−4)/(2k)!, from k = 2
        double sign = 1;
        for (int k = 1; k <= 12; ++k) {
            a += sign * 2 * k * p;
            b += sign * p;
            p *= v2 / ((2 * k + 2) * (2 * k + 3));
            sign = -sign;
        }
        sign = -1;
        for (int k = 2; k <= 13; ++k) {
            d += sign * (2 - 2 * k) * q;
            q *= v2 / ((2 * k + 1) * (2 * k + 2));
            sign = -sign;
        }
        return {.s = a / d, .sc = b / d};
    }
    const double sine = std::sin(v), cosine = std::cos(v);
    const double d = 2 - 2 * cosine - v * sine;
    return {.s = v * (sine - v * cosine) / d, .sc = v * (v - sine) / d};
}

int clampedEigenvaluesBelow(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    // Symmetric modes at u = v/2 = mπ; antisymmetric ones at the roots of tan u = u, one in each
    // (mπ, mπ + π/2), m ≥ 1.
    const double u = v / 2;
    const double m = std::floor(u / kPi);
    int count = int(m); // u = π, 2π, … m·π lie below (or on, a pole) u
    if (m >= 1) {
        count += int(m) - 1; // the roots in the whole intervals below
        const double w = u - m * kPi;
        if (w >= kPi / 2 || std::tan(w) > u)
            ++count;
    }
    return count;
}

FrameOutcome solveFrame(const FrameModel &model)
{
    FrameOutcome outcome;
    if (FrameProblem problem = validateFrame(model)) {
        outcome.problem = std::move(problem);
        return outcome;
    }
    FrameMatrix frame(model);
    if (frame.problem()) {
        outcome.problem = frame.problem();
        return outcome;
    }

    FrameSolution solution;
    // At zero load K must be positive definite, and not nearly singular.
    {
        int j0 = 0;
        const BandedMatrix::Factorisation factors = frame.factorise(0, j0);
        ++solution.counts;
        if (!factors.ok || factors.negativePivots > 0
            || !(factors.leastPivotRatio > kMechanismPivot)) {
            outcome.problem.kind = FrameProblem::Kind::Mechanism;
            outcome.problem.message = "Рамката е механизъм: премества се и без товар (например "
                                      "колонна ос без ригели върху става при свободни етажи)";
            return outcome;
        }
    }
    double lo = 0, hi = kUpperT;
    while (hi - lo > kRelativeTolerance * hi && solution.counts < kMostCounts) {
        double mid = lo > 0 && hi > 4 * lo ? std::sqrt(lo * hi) : 0.5 * (lo + hi);
        const std::optional<int> count = countNear(frame, mid);
        ++solution.counts;
        if (!count) {
            outcome.problem = singular();
            return outcome;
        }
        (*count >= 1 ? hi : lo) = std::min(mid, hi);
    }
    const double t = 0.5 * (lo + hi);
    solution.loadFactor = t * kPi * kPi / frame.qMax();
    if (!isNormal(solution.loadFactor) || !(lo > 0)) {
        outcome.problem.kind = FrameProblem::Kind::OutOfRange;
        outcome.problem.message = "Критичният товар е извън обхвата на изчислението";
        return outcome;
    }

    const std::vector<double> mode = modeAt(frame, lo);
    const Layout &layout = frame.layout();
    const auto component
        = [&mode](int index) { return index >= 0 ? mode[std::size_t(index)] : 0.0; };
    for (const std::vector<int> &level : layout.rotation) {
        std::vector<double> rotations;
        for (const int index : level)
            rotations.push_back(component(index));
        solution.rotations.push_back(std::move(rotations));
    }
    for (const int index : layout.sway) {
        solution.sways.push_back(component(index));
        solution.sway = solution.sway || std::fabs(solution.sways.back()) >= kSwayShare;
    }

    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        std::vector<FrameColumnResult> row;
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const double n = model.storeys[s].columns[l].n;
            const double r = frame.column(s, l).r;
            FrameColumnResult result;
            if (n > 0 && r > 0) {
                // μ = π/v with v = π·√(t·r): the ratio, free of E, J and L and their overflow.
                result.defined = true;
                result.nCr = solution.loadFactor * n;
                result.mu = 1 / std::sqrt(t * r);
                if (!std::isfinite(result.nCr)) {
                    outcome.problem.kind = FrameProblem::Kind::OutOfRange;
                    outcome.problem.message = "Критичният товар е извън обхвата на изчислението";
                    return outcome;
                }
            }
            row.push_back(result);
        }
        solution.columns.push_back(std::move(row));
    }
    outcome.solution = std::move(solution);
    return outcome;
}

std::optional<int> bucklingLoadsBelow(const FrameModel &model, double loadFactor)
{
    if (validateFrame(model) || !(loadFactor >= 0))
        return std::nullopt;
    FrameMatrix frame(model);
    if (frame.problem())
        return std::nullopt;
    return countAt(frame, loadFactor * frame.qMax() / (kPi * kPi));
}

} // namespace tarvel::stability
