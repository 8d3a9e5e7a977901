#pragma once

#include "PulseLibrary.h"
#include "ToneSink.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

namespace pokopon {

// A playback stream on the desktop's sound server (PulseAudio, or PipeWire through its PulseAudio
// service), opened once and kept.
class PulseToneSink final : public ToneSink {
  public:
    // Connects without blocking on the server; null when there is none, it refuses the stream, or
    // `stop` is requested first. Never starts a server.
    static std::unique_ptr<PulseToneSink> Open(const PulseLibrary& pulse, const std::string& applicationName,
                                               std::stop_token stop);

    PulseToneSink(const PulseToneSink&) = delete;
    PulseToneSink& operator=(const PulseToneSink&) = delete;
    ~PulseToneSink() override;

    void Play(std::span<const std::int16_t> samples, std::stop_token stop) override;

  private:
    explicit PulseToneSink(const PulseLibrary& pulse) : pulse_(pulse) {}

    bool Connect(const std::string& applicationName, std::stop_token stop);
    bool ConnectStream(std::stop_token stop);

    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);

    PulseLibrary pulse_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;

    // Written by the server thread's callbacks and waited on while connecting; never held while
    // the server thread's lock is taken.
    std::mutex mutex_;
    std::condition_variable_any changed_;
    pa_context_state_t contextState_ = PA_CONTEXT_UNCONNECTED;
    pa_stream_state_t streamState_ = PA_STREAM_UNCONNECTED;
};

} // namespace pokopon
