// What the drawing costs: a play tick with twelve moles at three screen sizes and on a 4K display
// at 200 %, which partial presents keep flat; one cell presented against a copy of the whole
// frame; a game start's sprite painting, at the design's size and at 200 %.
#include "PlayTicks.h"
#include "QtBenchmarkMain.h"

#include "core/GameStart.h"
#include "core/GameState.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace pokopon;

// Twelve moles, every one of them up once before the measured ticks. The field is given in the
// form's units and drawn at the third argument's dots per inch.
void BM_PlayTick(benchmark::State& state) {
    GameState s;
    bench::SeedTwelveMoles(s);
    OffscreenWindow w(s, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), {},
                      Scale(static_cast<int>(state.range(2))));
    bench::PlayUntilEveryMoleHasRisen(s, w.Ops());
    for (auto _ : state) {
        Timer1Timer(s, w.Ops());
    }
}
BENCHMARK(BM_PlayTick)
    ->ArgNames({"width", "height", "dpi"})
    ->Args({1280, 720, 96})
    ->Args({1920, 1080, 96})
    ->Args({3840, 2160, 96})
    ->Args({1920, 1080, 192})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// One 43 by 41 cell cleared and presented, as a whack does.
void BM_PresentOneCell(benchmark::State& state) {
    GameState s;
    OffscreenWindow w(s, 3840, 2160);
    s.PokCount = 1;
    StartGame(s, w.Ops());
    s.Slot(0).X = 1900;
    s.Slot(0).Y = 1000;
    for (auto _ : state) {
        w.Field().EraseCell(0);
    }
}
BENCHMARK(BM_PresentOneCell)->Unit(benchmark::kMicrosecond);

// What a present cost if it always copied the whole frame.
void BM_FullFrameCopy(benchmark::State& state) {
    Bitmap hidden(3840, 2160);
    Bitmap shown(3840, 2160);
    for (auto _ : state) {
        shown.Canvas().CopyRect(shown.ClientRect(), hidden.Canvas(), hidden.ClientRect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFrameCopy)->Unit(benchmark::kMicrosecond);

void BM_RebuildSprites(benchmark::State& state) {
    GameState s;
    Playfield field(s);
    field.SetScale(Scale(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        field.RebuildSprites(SlotCount);
    }
}
BENCHMARK(BM_RebuildSprites)->ArgName("dpi")->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);

} // namespace

// The letters need a Qt application for the font database.
int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
