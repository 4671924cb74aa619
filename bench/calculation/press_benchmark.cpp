// One press of the calculate button: emptiness check, six conversions, n, the formula, rounding
// and the display text, on the texts a user typically has in the fields.

#include "calculation/effective_length.h"

#include <benchmark/benchmark.h>

namespace tarvel::calculation {
namespace {

void BM_PressTwoBeamsHinged(benchmark::State &state)
{
    const FieldTexts texts {u"600", u"300", u"400", u"2510", u"2510", u"3692"};
    for (auto _ : state) {
        Outcome outcome
            = CalculateEffectiveLength(FrameCase::TwoBeams, BaseCondition::Hinged, texts, u'.');
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_PressTwoBeamsHinged);

void BM_PressOneBeamFixedWithDecimals(benchmark::State &state)
{
    const FieldTexts texts {u"450,5", u"", u"612,25", u"", u"2510,5", u"3692,25"};
    for (auto _ : state) {
        Outcome outcome
            = CalculateEffectiveLength(FrameCase::OneBeam, BaseCondition::Fixed, texts, u',');
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_PressOneBeamFixedWithDecimals);

} // namespace
} // namespace tarvel::calculation
