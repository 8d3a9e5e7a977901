/*
 * Drives ToneOutput with fake devices, so that timing and playing can be checked without sound
 * hardware. Each test hands ToneOutput an opener; the sink it returns notes the length of every
 * tone in a Played record that the test still holds. Tests that look at the record call
 * WaitForDevice before their first Beep, since a tone that comes before the device is there would
 * not be recorded. Durations are checked from below only, because a busy machine may return late
 * but Beep must never return early.
 */
#include "platform/linux/ToneOutput.h"
#include "platform/linux/ToneSamples.h"
#include "platform/linux/ToneSink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pokopon {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What a fake device was asked to play, shared with the test because the device itself belongs to
// the tone thread.
struct Played {
    std::mutex mutex;
    std::vector<std::size_t> toneLengths;

    // Returns a copy made under the lock, so that the test can compare it while the tone thread
    // may still be adding.
    std::vector<std::size_t> Lengths() {
        std::lock_guard lock(mutex);
        return toneLengths;
    }
};

class RecordingSink : public ToneSink {
  public:
    explicit RecordingSink(std::shared_ptr<Played> played) : played_(std::move(played)) {}
    void Play(std::span<const std::int16_t> samples, std::stop_token /*stop*/) override {
        std::lock_guard lock(played_->mutex);
        played_->toneLengths.push_back(samples.size());
    }

  private:
    std::shared_ptr<Played> played_;
};

// A device that never finishes a tone until it is told to stop.
class StuckSink : public RecordingSink {
  public:
    using RecordingSink::RecordingSink;
    void Play(std::span<const std::int16_t> samples, std::stop_token stop) override {
        // Noted before the wait begins, so that the test sees the tone although this call ends
        // only on a stop request.
        RecordingSink::Play(samples, stop);
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // Nothing notifies and the predicate stays false, so only the stop token ends the wait.
        never.wait(lock, stop, [] { return false; });
    }
};

// Every opening makes a new Sink over the same record. The captured pointer keeps the record alive
// for as long as the opener does.
template <class Sink> ToneOutput::SinkOpener Opens(std::shared_ptr<Played> played) {
    return [played](std::stop_token) -> std::unique_ptr<ToneSink> { return std::make_unique<Sink>(played); };
}

// A sound server that never answers: opening gives up only when told to stop.
std::unique_ptr<ToneSink> NeverOpens(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
    return nullptr;
}

// Polls for at least five seconds before it fails. It returns void because ASSERT_TRUE cannot be
// used in a function that returns a value.
void WaitForDevice(const ToneOutput& tone) {
    for (int i = 0; i < 5000 && !tone.HasDevice(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(tone.HasDevice());
}

Clock::duration TimeOfBeep(ToneOutput& tone, int frequency, int durationMs) {
    const auto start = Clock::now();
    tone.Beep(frequency, durationMs);
    return Clock::now() - start;
}

TEST(ToneOutput, PlaysTheToneOnTheDevice) {
    auto played = std::make_shared<Played>();
    ToneOutput tone(Opens<RecordingSink>(played));
    WaitForDevice(tone);

    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    tone.Beep(100, 60);

    const std::vector<std::size_t> expected{70 * ToneSampleRate / 1000, 60 * ToneSampleRate / 1000};
    EXPECT_EQ(played->Lengths(), expected);
}

TEST(ToneOutput, SilentTonesStillTakeTheirDuration) {
    // A sampled signal carries only frequencies below half its sample rate, so exactly half is
    // already too high.
    const struct {
        const char* what;
        int frequency;
    } cases[] = {
        {"no frequency", 0}, {"negative", -440}, {"above what the device carries", ToneSampleRate / 2}};
    auto played = std::make_shared<Played>();
    ToneOutput tone(Opens<RecordingSink>(played));
    WaitForDevice(tone);
    for (const auto& c : cases) {
        EXPECT_GE(TimeOfBeep(tone, c.frequency, 30), 30ms) << c.what;
    }
    EXPECT_TRUE(played->Lengths().empty());
}

TEST(ToneOutput, NoDurationPlaysNothing) {
    auto played = std::make_shared<Played>();
    ToneOutput tone(Opens<RecordingSink>(played));
    WaitForDevice(tone);
    tone.Beep(440, 0);
    tone.Beep(440, -70);
    EXPECT_TRUE(played->Lengths().empty());
}

TEST(ToneOutput, WithoutDeviceWaitsTheDurationInSilence) {
    ToneOutput tone([](std::stop_token) { return std::unique_ptr<ToneSink>(); });
    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    EXPECT_FALSE(tone.HasDevice());
}

// Ending also proves that destruction does not wait for the server.
TEST(ToneOutput, ServerThatNeverAnswersDelaysNeitherToneNorExit) {
    ToneOutput tone(&NeverOpens);
    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    EXPECT_FALSE(tone.HasDevice());
}

TEST(ToneOutput, DeviceThatHangsSilencesLaterTonesAndLetsExitThrough) {
    auto played = std::make_shared<Played>();
    ToneOutput tone(Opens<StuckSink>(played));
    WaitForDevice(tone);
    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    // The first Play is still hanging when the second tone comes, so that tone takes its time but
    // never reaches the sink.
    EXPECT_EQ(played->Lengths().size(), 1u);
}

TEST(ToneOutput, SystemDeviceTakesTheDurationFromTheFirstTone) {
    // No wait for a device here: the first tone may come while it is still being opened and must
    // last its 70 ms all the same.
    ToneOutput tone;
    EXPECT_GE(TimeOfBeep(tone, 440, 70), 70ms);
    EXPECT_GE(TimeOfBeep(tone, 800, 100), 100ms);
}

} // namespace
} // namespace pokopon
