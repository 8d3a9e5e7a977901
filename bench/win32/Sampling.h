#pragma once

// Timing for the Windows benchmarks, which have no benchmark library to hand: the performance
// counter, and a report in the shape of the Linux benchmarks' aggregates (mean, median, standard
// deviation and coefficient of variation over repetitions), followed by the percentiles of the
// single samples, which the Linux benchmarks do not give.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace pokopon::bench {

inline double NowMs() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / frequency;
}

// The value at `fraction` of the sorted values, by the nearest rank.
inline double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

// The middle value, or the mean of the two middle values.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

inline void PrintHeader() {
    std::printf("%-44s %14s %12s\n", "Benchmark", "Time", "Iterations");
}

// One benchmark's repetitions, each the mean of its iterations in microseconds, and every single
// sample in microseconds.
inline void PrintAggregates(const std::string& name, const std::vector<double>& repetitionMeans,
                            const std::vector<double>& samples) {
    const double n = static_cast<double>(repetitionMeans.size());
    const double mean = std::accumulate(repetitionMeans.begin(), repetitionMeans.end(), 0.0) / n;
    double squares = 0;
    for (const double m : repetitionMeans) {
        squares += (m - mean) * (m - mean);
    }
    const double stddev = n > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    const int repetitions = static_cast<int>(repetitionMeans.size());
    std::printf("%-44s %11.3f us %12d\n", (name + "_mean").c_str(), mean, repetitions);
    std::printf("%-44s %11.3f us %12d\n", (name + "_median").c_str(), Median(repetitionMeans), repetitions);
    std::printf("%-44s %11.3f us %12d\n", (name + "_stddev").c_str(), stddev, repetitions);
    std::printf("%-44s %11.2f %%  %12d\n", (name + "_cv").c_str(), mean > 0 ? 100.0 * stddev / mean : 0.0,
                repetitions);
    std::printf("%-44s p50 %.3f us, p90 %.3f us, p99 %.3f us, max %.3f us of %zu\n",
                (name + "_samples").c_str(), Percentile(samples, 0.5), Percentile(samples, 0.9),
                Percentile(samples, 0.99), Percentile(samples, 1.0), samples.size());
    std::fflush(stdout);
}

} // namespace pokopon::bench
