/*
 * Checks the samples that SineTone makes for a frequency and a duration: their number, quiet ends,
 * loudness and pitch. The SineToneOf tests run for each Tone of the three suites below; durations
 * of zero or less are tested apart, because the shared tests read the first and last sample.
 */
#include "platform/linux/ToneSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pokopon {
namespace {

struct Tone {
    int frequency;
    int durationMs;
};

// GoogleTest finds this by the argument's type and uses it to describe the tone in a failure.
void PrintTo(const Tone& tone, std::ostream* out) {
    *out << tone.frequency << " Hz, " << tone.durationMs << " ms";
}

class SineToneOf : public ::testing::TestWithParam<Tone> {};

TEST_P(SineToneOf, LastsTheDuration) {
    EXPECT_EQ(SineTone(GetParam().frequency, GetParam().durationMs).size(),
              static_cast<std::size_t>(GetParam().durationMs * ToneSampleRate / 1000));
}

// A tone that starts or stops away from zero clicks.
TEST_P(SineToneOf, StartsAndEndsInSilence) {
    const auto samples = SineTone(GetParam().frequency, GetParam().durationMs);
    // Compares magnitudes, as the largest swing may be a negative one. The result is dereferenced,
    // so the samples must not be empty.
    const int peak =
        std::abs(*std::ranges::max_element(samples, {}, [](std::int16_t s) { return std::abs(s); }));
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LE(std::abs(samples.back()), peak / 100);
    // With integer division the peak must lie above 3276 and below 16383: loud enough to hear, yet
    // well short of full scale.
    EXPECT_GT(peak, 32767 / 10);
    EXPECT_LT(peak, 32767 / 2);
}

TEST_P(SineToneOf, HasItsFrequency) {
    const auto samples = SineTone(GetParam().frequency, GetParam().durationMs);
    int signChanges = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Adds 1 where neighbours differ in sign; zero counts as positive.
        signChanges += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    // A sine changes sign twice a period. For 440 Hz and 70 ms that is 61600 / 1000, cut to 61, so
    // 59 to 63 pass.
    const int expected = 2 * GetParam().frequency * GetParam().durationMs / 1000;
    EXPECT_NEAR(signChanges, expected, 2);
}

INSTANTIATE_TEST_SUITE_P(GameTones, SineToneOf,
                         ::testing::Values(Tone{100, 60}, Tone{599, 60}, Tone{440, 70}, Tone{800, 100}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence
                             // 440HzFor70ms.
                             return std::to_string(info.param.frequency) + "HzFor" +
                                    std::to_string(info.param.durationMs) + "ms";
                         });
INSTANTIATE_TEST_SUITE_P(ShorterThanItsFades, SineToneOf, ::testing::Values(Tone{1000, 4}, Tone{3000, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.frequency) + "HzFor" +
                                    std::to_string(info.param.durationMs) + "ms";
                         });
INSTANTIATE_TEST_SUITE_P(LowAndLong, SineToneOf, ::testing::Values(Tone{37, 1000}), [](const auto& info) {
    return std::to_string(info.param.frequency) + "HzFor" + std::to_string(info.param.durationMs) + "ms";
});

TEST(SineTone, NoDurationNoSamples) {
    EXPECT_TRUE(SineTone(440, 0).empty());
    EXPECT_TRUE(SineTone(440, -70).empty());
}

} // namespace
} // namespace pokopon
