#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace pokopon {

class ToneSink;

// The speaker. Construction returns at once: the sound device is opened on a thread of its own,
// which also does the playing, so the caller's thread never waits on the sound server. Until the
// device is open, or when there is none, tones are silent but take as long as they would sound.
class ToneOutput {
  public:
    // Opens the sink; returns null when there is no device, and soon after `stop` is requested.
    using SinkOpener = std::function<std::unique_ptr<ToneSink>(std::stop_token stop)>;

    // The desktop's sound server, else ALSA's default device (SystemSinks with the libraries'
    // usual names).
    ToneOutput();
    explicit ToneOutput(SinkOpener openSink);
    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;
    ~ToneOutput();

    // Plays a sine tone and returns when it has lasted durationMs; never sooner, and later only if
    // the device is slow to take it. The device sounds it some tens of milliseconds behind, so
    // tones in a row join without a gap. Never throws. Frequencies that the device cannot carry are
    // silent, and only the first ten seconds of a longer tone sound.
    void Beep(int frequency, int durationMs);

    // Whether the device is open, so that tones are heard.
    [[nodiscard]] bool HasDevice() const;

  private:
    enum class State { Opening, Idle, Playing, NoDevice };

    void Run(const SinkOpener& openSink, std::stop_token stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    State state_ = State::Opening;
    int frequency_ = 0;
    int durationMs_ = 0;

    // Last, so that it stops and is joined before the members it uses go.
    std::jthread worker_;
};

// The desktop's sound server through PulseAudio's client library, else ALSA's default device
// through ALSA's library, each loaded by the file name given when it is first tried; a library that
// is missing or lacks a function counts as no device.
ToneOutput::SinkOpener SystemSinks(std::string pulseLibrary, std::string alsaLibrary);

} // namespace pokopon
