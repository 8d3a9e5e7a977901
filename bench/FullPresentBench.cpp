// The baseline for the play tick's cost: the same tick when every present copies the whole frame,
// as a double buffer that does not track what changed would. Runs inside playfield_bench, so the
// two are measured in one run.
#include "drawing/OffscreenWindow.h"

#include "core/GameStart.h"
#include "core/GameState.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pokopon;

// The real drawing, with every present that a play tick makes followed by a copy of the whole of
// GrImage onto a picture of the same size. The partial present still runs first; beside the full
// copy it costs nothing.
class FullPresentWindow : public OffscreenWindow {
  public:
    FullPresentWindow(GameState& state, int width, int height)
        : OffscreenWindow(state, width, height), shown_(width, height) {}

    void DrawHole(int slot) override {
        OffscreenWindow::DrawHole(slot);
        PresentWholeFrame();
    }
    void DrawRise(int slot, int step) override {
        OffscreenWindow::DrawRise(slot, step);
        PresentWholeFrame();
    }
    void DrawLetter(int slot) override {
        OffscreenWindow::DrawLetter(slot);
        PresentWholeFrame();
    }
    void ClearLetter(int slot) override {
        OffscreenWindow::ClearLetter(slot);
        PresentWholeFrame();
    }
    void EraseCell(int slot) override {
        OffscreenWindow::EraseCell(slot);
        PresentWholeFrame();
    }
    void SinkOnePixel(int slot) override {
        OffscreenWindow::SinkOnePixel(slot);
        PresentWholeFrame();
    }

    std::int64_t Presents = 0;

  private:
    void PresentWholeFrame() {
        const Bitmap& hidden = Field().GrImage();
        shown_.Canvas().CopyRect(shown_.ClientRect(), hidden.Canvas(), hidden.ClientRect());
        ++Presents;
    }

    Bitmap shown_;
};

// Set up as BM_PlayTick is: twelve moles, every one of them up once before the measured ticks.
void BM_PlayTickFullPresent(benchmark::State& state) {
    GameState s;
    s.Rng.Seed(1);
    s.PokCount = SlotCount;
    FullPresentWindow w(s, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    StartGame(s, w);
    while (s.Phase != PhasePlay) {
        Timer1Timer(s, w);
    }
    for (int tick = 0; tick < 24 * SlotCount; ++tick) {
        Timer1Timer(s, w);
    }
    const std::int64_t before = w.Presents;
    for (auto _ : state) {
        Timer1Timer(s, w);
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
