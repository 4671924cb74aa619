// The whole-frame solve of square frames of 5 to 40 storeys and bays, beside the single-column
// solve (BM_ExactMu in this executable), so that the figures read as ratios in one run and show
// how the cost grows with the frame. The frames are irregular enough that no symmetry helps: a
// tall ground storey, loads growing towards the ground and heavier on inner lines, mixed bases.

#include "stability/frame_solve.h"

#include <benchmark/benchmark.h>

namespace tarvel::stability {
namespace {

FrameModel squareFrame(int size)
{
    FrameModel model;
    for (int b = 0; b < size; ++b)
        model.bays.push_back(b % 2 == 0 ? 600 : 450);
    for (std::size_t l = 0; l < model.lines(); ++l)
        model.bases.push_back(l % 3 == 0 ? FrameBase {FrameBase::Kind::Hinged, 0}
                                         : FrameBase {FrameBase::Kind::Fixed, 0});
    for (int s = 0; s < size; ++s) {
        FrameStorey storey;
        storey.height = s == 0 ? 600 : 350;
        const double above = double(size - s);
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const bool inner = l > 0 && l + 1 < model.lines();
            storey.columns.push_back(
                {.j = inner ? 8091.0 : 5696.0, .n = above * (inner ? 180.0 : 90.0)});
        }
        for (int b = 0; b < size; ++b)
            storey.beams.push_back({.j = b % 2 == 0 ? 11770.0 : 8356.0});
        model.storeys.push_back(storey);
    }
    return model;
}

void BM_FrameSolve(benchmark::State &state)
{
    const FrameModel model = squareFrame(int(state.range(0)));
    int counts = 0;
    for (auto _ : state) {
        FrameOutcome outcome = solveFrame(model);
        counts = outcome.solution ? outcome.solution->counts : -1;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["counts"] = counts;
}
BENCHMARK(BM_FrameSolve)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvel::stability
