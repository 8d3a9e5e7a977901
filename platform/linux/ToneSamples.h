#pragma once

#include <cstdint>
#include <vector>

namespace pokopon {

inline constexpr int ToneSampleRate = 48000;
inline constexpr int ToneFadeMs = 5;

// A mono 16-bit sine of `frequency` Hz lasting `durationMs` at ToneSampleRate, faded in and out
// over ToneFadeMs (less for a tone shorter than two fades) so that it starts and stops without a
// click. Empty when the duration is not positive.
std::vector<std::int16_t> SineTone(int frequency, int durationMs);

} // namespace pokopon
