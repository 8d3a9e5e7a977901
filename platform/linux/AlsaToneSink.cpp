#include "AlsaToneSink.h"

#include "ToneSamples.h"

#include <cerrno>

namespace pokopon {

namespace {

// How far a tone is heard behind its Beep.
constexpr unsigned LatencyUs = 30'000;

// How long one wait for room in the device's buffer lasts before `stop` is looked at again.
constexpr int WaitMs = 10;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

} // namespace

std::unique_ptr<AlsaToneSink> AlsaToneSink::Open(const AlsaLibrary& alsa) {
    alsa.snd_lib_error_set_handler(&IgnoreAlsaError);
    snd_pcm_t* pcm = nullptr;
    // Non-blocking, so that a device held by another program fails at once and a stalled one cannot
    // hold up the exit.
    if (alsa.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return nullptr;
    }
    std::unique_ptr<AlsaToneSink> sink(new AlsaToneSink(alsa, pcm));
    if (alsa.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, ToneSampleRate, 1,
                                LatencyUs) < 0) {
        return nullptr;
    }
    return sink;
}

AlsaToneSink::~AlsaToneSink() {
    alsa_.snd_pcm_close(pcm_);
}

void AlsaToneSink::Play(std::span<const std::int16_t> samples, std::stop_token stop) {
    while (!samples.empty() && !stop.stop_requested()) {
        const snd_pcm_sframes_t written = alsa_.snd_pcm_writei(pcm_, samples.data(), samples.size());
        if (written == -EAGAIN) {
            alsa_.snd_pcm_wait(pcm_, WaitMs);
        } else if (written < 0) {
            // The device ran dry after the last tone: prepare it again and go on.
            if (alsa_.snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
                return;
            }
        } else {
            samples = samples.subspan(static_cast<std::size_t>(written));
        }
    }
    // A tone shorter than the device's start threshold would otherwise wait for the next one.
    if (alsa_.snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) {
        alsa_.snd_pcm_start(pcm_);
    }
}

} // namespace pokopon
