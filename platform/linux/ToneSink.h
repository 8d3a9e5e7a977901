#pragma once

#include <cstdint>
#include <span>
#include <stop_token>

namespace pokopon {

// A sound device open for mono 16-bit samples at ToneSampleRate. Used by one thread only.
class ToneSink {
  public:
    virtual ~ToneSink() = default;

    // Queues the samples behind any still playing and returns once the device holds them all, which
    // is before the last of them is heard; also when the device has failed, or soon after `stop` is
    // requested.
    virtual void Play(std::span<const std::int16_t> samples, std::stop_token stop) = 0;
};

} // namespace pokopon
