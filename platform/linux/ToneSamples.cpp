#include "ToneSamples.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace pokopon {

namespace {

// Loud enough to hear over a fan, well short of clipping.
constexpr double Amplitude = 0.3 * 32767;

} // namespace

std::vector<std::int16_t> SineTone(int frequency, int durationMs) {
    if (durationMs <= 0) {
        return {};
    }
    const auto count = static_cast<std::size_t>(std::int64_t{durationMs} * ToneSampleRate / 1000);
    const std::size_t fade = std::min<std::size_t>(ToneSampleRate * ToneFadeMs / 1000, count / 2);
    const double step = 2 * std::numbers::pi * frequency / ToneSampleRate;

    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        double gain = 1.0;
        const std::size_t edge = std::min(i, count - 1 - i);
        if (edge < fade) {
            // A raised cosine: its slope is zero at both ends of the fade.
            gain = 0.5 -
                   0.5 * std::cos(std::numbers::pi * static_cast<double>(edge) / static_cast<double>(fade));
        }
        samples[i] = static_cast<std::int16_t>(
            std::lround(Amplitude * gain * std::sin(step * static_cast<double>(i))));
    }
    return samples;
}

} // namespace pokopon
