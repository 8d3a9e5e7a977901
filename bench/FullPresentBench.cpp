// The baseline for the play tick's cost: the same tick when every present copies the whole frame,
// as a double buffer that does not track what changed would. Runs inside playfield_bench, so the
// two are measured in one run.
#include "simulation/OffscreenWindow.h"

#include "core/GameStart.h"
#include "core/GameState.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pokopon;

// The real drawing, with every present that a play tick makes followed by a copy of the whole of
// GrImage onto a picture of the same size. The partial present still runs first; beside the full
// copy it costs nothing.
class FullPresentWindow {
  public:
    FullPresentWindow(GameState& state, int width, int height)
        : window_(state, width, height, [this](const TRegion&) { PresentWholeFrame(); }),
          shown_(width, height) {}

    [[nodiscard]] WindowOps Ops() { return window_.Ops(); }

    std::int64_t Presents = 0;

  private:
    void PresentWholeFrame() {
        const Bitmap& hidden = window_.Field().GrImage();
        shown_.Canvas().CopyRect(shown_.ClientRect(), hidden.Canvas(), hidden.ClientRect());
        ++Presents;
    }

    OffscreenWindow window_;
    Bitmap shown_;
};

// Set up as BM_PlayTick is: twelve moles, every one of them up once before the measured ticks.
void BM_PlayTickFullPresent(benchmark::State& state) {
    GameState s;
    s.Rng.Seed(1);
    s.PokCount = SlotCount;
    FullPresentWindow w(s, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    StartGame(s, w.Ops());
    while (s.Phase != PhasePlay) {
        Timer1Timer(s, w.Ops());
    }
    for (int tick = 0; tick < 24 * SlotCount; ++tick) {
        Timer1Timer(s, w.Ops());
    }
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
