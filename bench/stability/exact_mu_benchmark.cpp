// One exact solve, beside two anchors measured in the same run: one std::tan call and one
// press of the calculate button. Each loop walks through restraints from very slender to very
// stiff frames, so that neither the branch predictor nor the starting guess sees one c only;
// the column between two springs walks through pairs of them, pins and clamps included.

#include "calculation/effective_length.h"
#include "stability/end_springs.h"
#include "stability/exact_mu.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tarvel::stability {
namespace {

// 64 restraints, log-spaced from 0.05·3 to 1000·6: the range of n that frames have.
std::array<double, 64> Restraints()
{
    std::array<double, 64> c {};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = 0.15 * std::pow(6000 / 0.15, double(i) / double(c.size() - 1));
    return c;
}

void BM_ExactMu(benchmark::State &state, Base base)
{
    const std::array<double, 64> restraints = Restraints();
    std::size_t i = 0;
    for (auto _ : state) {
        ExactMu result = exactMu(base, restraints[i++ % restraints.size()]);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_ExactMu, Hinged, Base::Hinged);
BENCHMARK_CAPTURE(BM_ExactMu, Fixed, Base::Fixed);

// 64 pairs (c_t, c_b): the restraints above against a pin, a clamp and restraints in between.
std::array<std::array<double, 2>, 64> RestraintPairs()
{
    const std::array<double, 64> c = Restraints();
    std::array<std::array<double, 2>, 64> pairs {};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double other = i % 8 == 0 ? 0
            : i % 8 == 1                ? std::numeric_limits<double>::infinity()
                                        : c[(i * 37) % c.size()] / 3;
        pairs[i] = {c[i], other};
    }
    return pairs;
}

void BM_ExactMuOfSprings(benchmark::State &state, Mode mode)
{
    const std::array<std::array<double, 2>, 64> pairs = RestraintPairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::array<double, 2> &pair = pairs[i++ % pairs.size()];
        SpringSolution result = exactMuOfSprings(mode, pair[0], pair[1]);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_ExactMuOfSprings, Sway, Mode::Sway);
BENCHMARK_CAPTURE(BM_ExactMuOfSprings, Braced, Mode::Braced);

void BM_ExactMuOfTwoBeamFrame(benchmark::State &state)
{
    const Member column {.j = 3692, .length = 600};
    const std::array<Member, 2> beams {Member {.j = 2510, .length = 300},
                                       Member {.j = 2510, .length = 400}};
    for (auto _ : state) {
        ExactMu result = exactMu(Base::Hinged, FarEnd::Roller, column, beams);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ExactMuOfTwoBeamFrame);

// Anchor: one tangent of an argument in the range of the roots.
void BM_AnchorTan(benchmark::State &state)
{
    const std::array<double, 64> restraints = Restraints();
    std::size_t i = 0;
    for (auto _ : state) {
        double t = std::tan(1.5 * restraints[i++ % restraints.size()] / 6000);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_AnchorTan);

// Anchor: one press of the window's calculation on typical texts.
void BM_AnchorPress(benchmark::State &state)
{
    const calculation::FieldTexts texts {u"600", u"300", u"400", u"2510", u"2510", u"3692"};
    for (auto _ : state) {
        calculation::Outcome outcome = calculation::CalculateEffectiveLength(
            calculation::FrameCase::TwoBeams, calculation::BaseCondition::Hinged, texts, u'.');
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_AnchorPress);

} // namespace
} // namespace tarvel::stability
