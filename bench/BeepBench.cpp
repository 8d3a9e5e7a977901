// How long Beep blocks the window thread: it should be the tone's length, whether the sound
// server answers, is still being connected to, or is missing.
#include "platform/linux/ToneOutput.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using pokopon::ToneOutput;

void WaitForDevice(const ToneOutput& tone) {
    for (int i = 0; i < 2000 && !tone.HasDevice(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Steady state: the device has been opened at start-up and is kept.
void BM_Beep70ms(benchmark::State& state) {
    ToneOutput tone;
    WaitForDevice(tone);
    for (auto _ : state) {
        tone.Beep(440, 70);
    }
    state.counters["device"] = tone.HasDevice() ? 1 : 0;
}
BENCHMARK(BM_Beep70ms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// What the window's constructor pays for its speaker.
void BM_Construction(benchmark::State& state) {
    for (auto _ : state) {
        auto tone = std::make_unique<ToneOutput>();
        state.PauseTiming();
        tone.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The first tone straight after construction, while the device may still be opening.
void BM_FirstBeepAfterConstruction(benchmark::State& state) {
    int heard = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tone = std::make_unique<ToneOutput>();
        state.ResumeTiming();
        tone->Beep(440, 70);
        state.PauseTiming();
        heard += tone->HasDevice() ? 1 : 0;
        tone.reset();
        state.ResumeTiming();
    }
    state.counters["device"] = benchmark::Counter(heard, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstBeepAfterConstruction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Destruction at exit, with the connection possibly still in flight.
void BM_Destruction(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto tone = std::make_unique<ToneOutput>();
        state.ResumeTiming();
        tone.reset();
    }
}
BENCHMARK(BM_Destruction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
