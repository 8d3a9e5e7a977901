/*
 * Plays tones through a PulseAudio stream. Opening starts a loop thread, connects a context, then
 * a stream on it, and waits each time for a callback to report the outcome. Two locks are in play:
 * the loop's own guards the PulseAudio objects, mutex_ guards the copied states that the opening
 * thread waits on.
 */
#include "PulseToneSink.h"

#include "ToneSamples.h"

#include <chrono>

namespace pokopon {

namespace {

// How far a tone is heard behind its Beep: enough buffer to ride over scheduling hiccups, little
// enough not to be noticed.
constexpr auto TargetLatency = std::chrono::milliseconds(20);

// Holds the loop's lock for a scope, as PulseAudio requires of calls made from outside the loop
// thread once that runs.
class LoopLock {
  public:
    LoopLock(const PulseLibrary& pulse, pa_threaded_mainloop* loop) : pulse_(pulse), loop_(loop) {
        pulse_.pa_threaded_mainloop_lock(loop_);
    }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;
    ~LoopLock() { pulse_.pa_threaded_mainloop_unlock(loop_); }

  private:
    const PulseLibrary& pulse_;
    pa_threaded_mainloop* loop_;
};

} // namespace

std::unique_ptr<PulseToneSink> PulseToneSink::Open(const PulseLibrary& pulse,
                                                   const std::string& applicationName, std::stop_token stop) {
    std::unique_ptr<PulseToneSink> sink(new PulseToneSink(pulse));
    // The stream needs a ready context, so the order is fixed. On failure the sink's destructor
    // releases whatever was made so far.
    if (!sink->Connect(applicationName, stop) || !sink->ConnectStream(stop)) {
        return nullptr;
    }
    return sink;
}

bool PulseToneSink::Connect(const std::string& applicationName, std::stop_token stop) {
    loop_ = pulse_.pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return false;
    }
    pa_proplist* properties = pulse_.pa_proplist_new();
    pulse_.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName.c_str());
    pulse_.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    context_ = pulse_.pa_context_new_with_proplist(pulse_.pa_threaded_mainloop_get_api(loop_),
                                                   applicationName.c_str(), properties);
    pulse_.pa_proplist_free(properties);
    if (context_ == nullptr) {
        return false;
    }
    // Set before connecting, so that no state change goes unreported. No lock is needed yet: the
    // loop thread starts only below.
    pulse_.pa_context_set_state_callback(context_, &OnContextState, this);
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pulse_.pa_threaded_mainloop_start(loop_) < 0) {
        return false;
    }

    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a state reached earlier is not missed. A stop
    // request also ends the wait, with the state usually still short of ready, which counts as
    // failure.
    changed_.wait(lock, stop, [this] {
        return contextState_ == PA_CONTEXT_READY || contextState_ == PA_CONTEXT_FAILED ||
               contextState_ == PA_CONTEXT_TERMINATED;
    });
    return contextState_ == PA_CONTEXT_READY;
}

bool PulseToneSink::ConnectStream(std::stop_token stop) {
    {
        // The scope ends before the wait below: the loop thread needs this lock to make progress
        // and report the stream's state.
        LoopLock lock(pulse_, loop_);
        const pa_sample_spec spec{PA_SAMPLE_S16NE, ToneSampleRate, 1};
        stream_ = pulse_.pa_stream_new(context_, "tone", &spec, nullptr);
        if (stream_ == nullptr) {
            return false;
        }
        pulse_.pa_stream_set_state_callback(stream_, &OnStreamState, this);
        // 20 ms is 960 frames at 48000 Hz, or 1920 bytes at two bytes a frame.
        const auto latencyBytes = static_cast<std::uint32_t>(
            pulse_.pa_usec_to_bytes(std::chrono::microseconds(TargetLatency).count(), &spec));
        const auto serverDefault = static_cast<std::uint32_t>(-1);
        // Only the second field, the target length, is chosen here; the others are left to the
        // server.
        const pa_buffer_attr buffer{serverDefault, latencyBytes, serverDefault, serverDefault, serverDefault};
        if (pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                              nullptr) < 0) {
            return false;
        }
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, stop, [this] {
        return streamState_ == PA_STREAM_READY || streamState_ == PA_STREAM_FAILED ||
               streamState_ == PA_STREAM_TERMINATED;
    });
    return streamState_ == PA_STREAM_READY;
}

// Also runs for a sink whose opening failed partway, so each handle may still be null.
PulseToneSink::~PulseToneSink() {
    if (loop_ == nullptr) {
        return;
    }
    // Once the loop thread has stopped nothing else touches the context, so no lock is needed,
    // and the callbacks are cleared because disconnecting reports the new state at once.
    pulse_.pa_threaded_mainloop_stop(loop_);
    // The stream goes before the context it was made on, and the loop that serves both goes last.
    if (stream_ != nullptr) {
        pulse_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_disconnect(stream_);
        pulse_.pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pulse_.pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
    }
    pulse_.pa_threaded_mainloop_free(loop_);
}

void PulseToneSink::Play(std::span<const std::int16_t> samples, std::stop_token /*stop*/) {
    LoopLock lock(pulse_, loop_);
    // Without a free callback the write copies the samples, so they need not outlive the call. It
    // does not wait for playback either, which is why the stop token goes unused.
    if (pulse_.pa_stream_get_state(stream_) != PA_STREAM_READY ||
        pulse_.pa_stream_write(stream_, samples.data(), samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE) <
            0) {
        return;
    }
    // The stream ran dry after the last tone and waits to be refilled to its target before it
    // plays again; a tone shorter than that would wait for the next one.
    if (pa_operation* trigger = pulse_.pa_stream_trigger(stream_, nullptr, nullptr)) {
        pulse_.pa_operation_unref(trigger);
    }
}

// PulseAudio calls this with the loop's lock held, so mutex_ is taken inside that lock; taking
// them the other way round elsewhere could deadlock.
void PulseToneSink::OnContextState(pa_context* context, void* self) {
    auto* sink = static_cast<PulseToneSink*>(self);
    {
        std::lock_guard guard(sink->mutex_);
        sink->contextState_ = sink->pulse_.pa_context_get_state(context);
    }
    sink->changed_.notify_all();
}

// Works as OnContextState does, for the state that ConnectStream waits on.
void PulseToneSink::OnStreamState(pa_stream* stream, void* self) {
    auto* sink = static_cast<PulseToneSink*>(self);
    {
        std::lock_guard guard(sink->mutex_);
        sink->streamState_ = sink->pulse_.pa_stream_get_state(stream);
    }
    sink->changed_.notify_all();
}

} // namespace pokopon
