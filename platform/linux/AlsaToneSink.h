#pragma once

#include "AlsaLibrary.h"
#include "ToneSink.h"

#include <memory>

namespace pokopon {

// ALSA's default playback device, for machines without a sound server; opened once and kept.
class AlsaToneSink final : public ToneSink {
  public:
    // Null when the device cannot be opened or set up. ALSA's own error messages are silenced for
    // the whole process, since it would print them on the terminal.
    static std::unique_ptr<AlsaToneSink> Open(const AlsaLibrary& alsa);

    AlsaToneSink(const AlsaToneSink&) = delete;
    AlsaToneSink& operator=(const AlsaToneSink&) = delete;
    ~AlsaToneSink() override;

    void Play(std::span<const std::int16_t> samples, std::stop_token stop) override;

  private:
    AlsaToneSink(const AlsaLibrary& alsa, snd_pcm_t* pcm) : alsa_(alsa), pcm_(pcm) {}

    AlsaLibrary alsa_;
    snd_pcm_t* pcm_;
};

} // namespace pokopon
