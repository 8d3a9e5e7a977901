#include "ToneOutput.h"

#include "AlsaToneSink.h"
#include "PulseToneSink.h"
#include "ToneSamples.h"

#include "platform/MessageBoxes.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace pokopon {

namespace {

// How long past its end a tone may still be on its way to the device before the caller goes on
// without it. Handing a tone over normally takes far less than the tone lasts.
constexpr auto HandOverGrace = std::chrono::milliseconds(250);

// Samples are made whole before they are played; past this a tone would cost more memory than it
// is worth, and the rest of the duration is waited out in silence.
constexpr int MaxSoundingMs = 10'000;

} // namespace

ToneOutput::SinkOpener SystemSinks(std::string pulseLibrary, std::string alsaLibrary) {
    return [pulseLibrary = std::move(pulseLibrary), alsaLibrary = std::move(alsaLibrary),
            name = std::string(ApplicationTitle)](std::stop_token stop) -> std::unique_ptr<ToneSink> {
        if (const auto pulse = PulseLibrary::Load(pulseLibrary.c_str())) {
            if (auto sink = PulseToneSink::Open(*pulse, name, stop)) {
                return sink;
            }
        }
        if (stop.stop_requested()) {
            return nullptr;
        }
        if (const auto alsa = AlsaLibrary::Load(alsaLibrary.c_str())) {
            return AlsaToneSink::Open(*alsa);
        }
        return nullptr;
    };
}

ToneOutput::ToneOutput() : ToneOutput(SystemSinks(PulseLibraryName, AlsaLibraryName)) {}

ToneOutput::ToneOutput(SinkOpener openSink)
    : worker_([this, openSink = std::move(openSink)](std::stop_token stop) { Run(openSink, stop); }) {}

ToneOutput::~ToneOutput() = default;

void ToneOutput::Beep(int frequency, int durationMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(durationMs);
    if (frequency > 0 && frequency < ToneSampleRate / 2 && durationMs > 0) {
        std::unique_lock lock(mutex_);
        // A tone that overran its grace is still being handed over: this one is silent rather
        // than late.
        if (state_ == State::Idle) {
            frequency_ = frequency;
            durationMs_ = std::min(durationMs, MaxSoundingMs);
            state_ = State::Playing;
            changed_.notify_all();
            changed_.wait_until(lock, end + HandOverGrace, [this] { return state_ != State::Playing; });
        }
    }
    std::this_thread::sleep_until(end);
}

bool ToneOutput::HasDevice() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Idle || state_ == State::Playing;
}

void ToneOutput::Run(const SinkOpener& openSink, std::stop_token stop) {
    const std::unique_ptr<ToneSink> sink = openSink(stop);
    std::unique_lock lock(mutex_);
    if (sink == nullptr) {
        state_ = State::NoDevice;
        return;
    }
    state_ = State::Idle;
    while (changed_.wait(lock, stop, [this] { return state_ == State::Playing; })) {
        const int frequency = frequency_;
        const int durationMs = durationMs_;
        lock.unlock();
        sink->Play(SineTone(frequency, durationMs), stop);
        lock.lock();
        state_ = State::Idle;
        changed_.notify_all();
    }
}

} // namespace pokopon
