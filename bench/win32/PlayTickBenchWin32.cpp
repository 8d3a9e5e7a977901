// playtick-bench-win32: the play tick of the Linux playfield_bench on Windows, on real GDI (DIB
// sections, GDI's strokes and text): twelve moles through the real drawing at three screen sizes,
// and the baseline whose every present copies the whole frame. A repetition runs ticks for its
// time and gives their mean; every other batch of them is timed tick by tick, for the
// percentiles.
//
//   playtick-bench-win32 [repetitions] [seconds per repetition]     default 5 1.0
#include "PlayTicks.h"
#include "Sampling.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace pokopon;

struct Size {
    int Width;
    int Height;
};

// Ticks the game of `window` for `repetitions` runs of `seconds` each, in turns of a batch timed as
// a whole, which gives the mean without the clock's own cost in it, and a batch of ticks timed one
// by one, which gives the percentiles.
template <class Window>
void MeasurePlayTick(const std::string& name, Window& window, GameState& s, int repetitions, double seconds) {
    constexpr int Batch = 256;
    bench::PlayUntilEveryMoleHasRisen(s, window.Ops());
    std::vector<double> means;
    std::vector<double> samples;
    for (int r = 0; r < repetitions; ++r) {
        const double end = bench::NowMs() + seconds * 1000.0;
        double wholeMs = 0;
        long long count = 0;
        while (bench::NowMs() < end) {
            const double start = bench::NowMs();
            for (int i = 0; i < Batch; ++i) {
                Timer1Timer(s, window.Ops());
            }
            wholeMs += bench::NowMs() - start;
            count += Batch;
            for (int i = 0; i < Batch; ++i) {
                const double before = bench::NowMs();
                Timer1Timer(s, window.Ops());
                samples.push_back((bench::NowMs() - before) * 1000.0);
            }
        }
        means.push_back(wholeMs * 1000.0 / static_cast<double>(count));
    }
    bench::PrintAggregates(name, means, samples);
}

std::string NameOf(const char* benchmark, Size size) {
    return std::string(benchmark) + "/" + std::to_string(size.Width) + "/" + std::to_string(size.Height);
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 5;
    const double seconds = argc > 2 ? std::max(std::atof(argv[2]), 0.01) : 1.0;
    bench::PrintHeader();
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{3840, 2160}}) {
        GameState s;
        bench::SeedTwelveMoles(s);
        OffscreenWindow window(s, size.Width, size.Height);
        MeasurePlayTick(NameOf("BM_PlayTick", size), window, s, repetitions, seconds);
    }
    for (const Size size : {Size{1280, 720}, Size{3840, 2160}}) {
        GameState s;
        bench::SeedTwelveMoles(s);
        bench::FullPresentWindow window(s, size.Width, size.Height);
        MeasurePlayTick(NameOf("BM_PlayTickFullPresent", size), window, s, repetitions, seconds);
    }
    return 0;
}
