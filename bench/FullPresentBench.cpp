// The baseline for the play tick's cost: the same tick when every present copies the whole frame,
// as a double buffer that does not track what changed would. Runs inside playfield_bench, so the
// two are measured in one run.
#include "PlayTicks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pokopon;

// Set up as BM_PlayTick is: twelve moles, every one of them up once before the measured ticks.
void BM_PlayTickFullPresent(benchmark::State& state) {
    GameState s;
    bench::SeedTwelveMoles(s);
    bench::FullPresentWindow w(s, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::PlayUntilEveryMoleHasRisen(s, w.Ops());
    const std::int64_t before = w.Presents;
    for (auto _ : state) {
        Timer1Timer(s, w.Ops());
    }
    state.counters["presents"] =
        benchmark::Counter(static_cast<double>(w.Presents - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayTickFullPresent)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

} // namespace
