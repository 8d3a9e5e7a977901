// clock-probe-win32: how closely the platform's timer keeps time on Windows. On this thread's
// message loop, as the window's timers run:
//  - a 30 ms timer, as Timer1 in the show: its intervals, and how late each tick is against its
//    grid point;
//  - the same while each tick's handler works for 10 ms, as a heavy frame would: the grid holds;
//  - a 1000 ms timer for ten ticks, as the countdown of a 10-second game: its length against 10 s.
//
//   clock-probe-win32 [ticks of the 30 ms timer]     default 1000
#include "Sampling.h"

#include "platform/Timer.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using pokopon::bench::NowMs;
using pokopon::bench::Percentile;

// The times of the first `ticks` expiries of a timer of `intervalMs`, each handler working for
// `workMs`, counted from the moment the timer was started.
std::vector<double> TickTimes(int intervalMs, int ticks, double workMs) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(ticks));
    double start = 0;
    pokopon::Timer timer([&] {
        times.push_back(NowMs() - start);
        const double busyUntil = NowMs() + workMs;
        while (NowMs() < busyUntil) {
        }
    });
    start = NowMs();
    timer.SetInterval(intervalMs);
    MSG message;
    while (static_cast<int>(times.size()) < ticks && GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return times;
}

void ReportIntervals(const char* title, int intervalMs, const std::vector<double>& times) {
    std::vector<double> intervals;
    std::vector<double> deviations;
    std::vector<double> lateness;
    for (std::size_t i = 0; i < times.size(); ++i) {
        lateness.push_back(times[i] - static_cast<double>(i + 1) * intervalMs);
        if (i > 0) {
            intervals.push_back(times[i] - times[i - 1]);
            deviations.push_back(std::abs(intervals.back() - intervalMs));
        }
    }
    std::printf("%s: %zu intervals of %d ms\n", title, intervals.size(), intervalMs);
    std::printf("  interval median %.3f ms, p1 %.3f ms, p99 %.3f ms, min %.3f ms, max %.3f ms\n",
                Percentile(intervals, 0.5), Percentile(intervals, 0.01), Percentile(intervals, 0.99),
                Percentile(intervals, 0.0), Percentile(intervals, 1.0));
    std::printf("  |interval - %d ms|: median %.3f ms, p99 %.3f ms\n", intervalMs,
                Percentile(deviations, 0.5), Percentile(deviations, 0.99));
    std::printf("  tick after its grid point: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
                Percentile(lateness, 0.5), Percentile(lateness, 0.99), Percentile(lateness, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::max(std::atoi(argv[1]), 3) : 1000;
    ReportIntervals("Timer1 at 30 ms", 30, TickTimes(30, ticks, 0));
    ReportIntervals("Timer1 at 30 ms, 10 ms of work per tick", 30, TickTimes(30, std::max(ticks / 4, 3), 10));
    const std::vector<double> countdown = TickTimes(1000, 10, 0);
    std::printf("ten 1000 ms ticks: %.3f ms (%+.3f ms)\n", countdown.back(), countdown.back() - 10000.0);
    return 0;
}
