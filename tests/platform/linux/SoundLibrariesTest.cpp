// The sound libraries are loaded by the speaker when sounds are first wanted, never linked: a game
// that stays silent must not pay for them at start. CTest runs each test in a process of its own,
// so that what a test finds loaded was loaded by it.
#include "platform/Speaker.h"
#include "platform/linux/AlsaLibrary.h"
#include "platform/linux/PulseLibrary.h"
#include "platform/linux/ToneOutput.h"
#include "platform/linux/ToneSink.h"
#include "tests/support/LoadedLibraries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <stop_token>
#include <string>
#include <thread>

namespace pokopon {
namespace {

using namespace std::chrono_literals;
using testing::AlsaFile;
using testing::AnySoundLibraryLoaded;
using testing::IsLoaded;
using testing::PulseAudioFile;

// Taken before main, before any test could load them.
const bool PulseAudioAtStart = IsLoaded(PulseAudioFile);
const bool AlsaAtStart = IsLoaded(AlsaFile);

bool WaitUntilLoaded(std::string_view fileStart) {
    for (int i = 0; i < 5000 && !IsLoaded(fileStart); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return IsLoaded(fileStart);
}

TEST(SoundLibraries, NeitherIsLoadedAtStart) {
    EXPECT_FALSE(PulseAudioAtStart) << "linked into the program";
    EXPECT_FALSE(AlsaAtStart) << "linked into the program";
}

TEST(SoundLibraries, AreTakenWholeOrNotAtAll) {
    const struct {
        const char* what;
        bool loaded;
        bool expected;
    } cases[] = {
        {"PulseAudio's", PulseLibrary::Load(PulseLibraryName).has_value(), true},
        {"ALSA's", AlsaLibrary::Load(AlsaLibraryName).has_value(), true},
        {"PulseAudio's missing", PulseLibrary::Load("libpulse.so.absent").has_value(), false},
        {"ALSA's missing", AlsaLibrary::Load("libasound.so.absent").has_value(), false},
        {"ALSA's lacking its last function", AlsaLibrary::Load(POKOPON_ALSA_STAND_IN).has_value(), false},
        {"another library as PulseAudio's", PulseLibrary::Load(AlsaLibraryName).has_value(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.loaded, c.expected) << c.what;
    }
}

// What wakes the speaker: the check box's Prepare, or a Beep that comes without it.
struct WakeCase {
    const char* name;
    std::function<void(Speaker&)> wake;

    friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
};

class SpeakerWakes : public ::testing::TestWithParam<WakeCase> {};

TEST_P(SpeakerWakes, LoadingNothingBeforeAndTheSoundServerFirst) {
    if (AnySoundLibraryLoaded()) {
        GTEST_SKIP()
            << "an earlier test in this process has loaded a sound library; run alone, as CTest does";
    }
    Speaker speaker;
    // Time for a device thread, had one been started, to load its libraries.
    std::this_thread::sleep_for(200ms);
    ASSERT_FALSE(AnySoundLibraryLoaded()) << "loaded before sounds were wanted";

    GetParam().wake(speaker);
    EXPECT_TRUE(WaitUntilLoaded(PulseAudioFile));
}

INSTANTIATE_TEST_SUITE_P(By, SpeakerWakes,
                         ::testing::Values(WakeCase{"Prepare", [](Speaker& s) { s.Prepare(); }},
                                           WakeCase{"FirstBeep", [](Speaker& s) { s.Beep(440, 30); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemSinks, WithoutPulseAudioTurnToAlsa) {
    if (IsLoaded(AlsaFile)) {
        GTEST_SKIP() << "an earlier test in this process has loaded ALSA; run alone, as CTest does";
    }
    // Whether this machine has a device ALSA can open does not matter here.
    SystemSinks("libpulse.so.absent", AlsaLibraryName)(std::stop_token{});
    EXPECT_TRUE(IsLoaded(AlsaFile));
}

TEST(SystemSinks, WithNeitherLibraryTonesAreSilentWaits) {
    const ToneOutput::SinkOpener opener = SystemSinks("libpulse.so.absent", "libasound.so.absent");
    EXPECT_EQ(opener(std::stop_token{}), nullptr);

    ToneOutput tone(opener);
    const auto start = std::chrono::steady_clock::now();
    tone.Beep(440, 70);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 70ms);
    EXPECT_FALSE(tone.HasDevice());
}

} // namespace
} // namespace pokopon
