// The speaker on Windows: a tone lasts as long as asked, whatever its frequency and whatever the
// system's Beep does (Wine's returns at once).
#include "Win32TestSupport.h"

#include "platform/Speaker.h"

#include <gtest/gtest.h>

#include <string>

namespace pokopon {
namespace {

using testing::NowMs;

struct ToneCase {
    const char* name;
    int frequency;
    int durationMs;

    friend void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.name; }
};

class SpeakerTone : public ::testing::TestWithParam<ToneCase> {};

TEST_P(SpeakerTone, LastsAtLeastItsDuration) {
    Speaker speaker;
    const double start = NowMs();
    speaker.Beep(GetParam().frequency, GetParam().durationMs);
    EXPECT_GE(NowMs() - start, GetParam().durationMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeakerTone,
                         ::testing::Values(ToneCase{"Countdown", 440, 100}, ToneCase{"LowestBeepTone", 37, 60},
                                           ToneCase{"HighestBeepTone", 32767, 60},
                                           ToneCase{"BelowBeepsRange", 20, 80},
                                           ToneCase{"AboveBeepsRange", 40000, 80}, ToneCase{"Zero", 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
