#pragma once

#include "KeyTable.h"

#include <cstddef>

namespace pokopon {

// The whole numbers the settings panel accepts for a setting, both ends included.
struct NumberRange {
    int Least;
    int Most;

    [[nodiscard]] constexpr bool Holds(int value) const { return value >= Least && value <= Most; }
};

// What a round is played with, as the program starts and as the player sets it on the settings
// panel: the most moles up at once, the seconds of a round and how many of KeyTable's characters
// the chosen character set shows. The panel's labels and its checks read the ranges here.
struct Settings {
    static constexpr NumberRange PokCountRange{4, 12};
    static constexpr NumberRange LimitTimeRange{10, 60};
    // The item of CharacterSets that the first show chooses.
    static constexpr int FirstCharacterSet = 4;

    int PokCount = 8;
    int LimitTime = 30;
    int CharCount = CharacterSets[static_cast<std::size_t>(FirstCharacterSet)].CharCount;
};

static_assert(Settings::PokCountRange.Holds(Settings{}.PokCount));
static_assert(Settings::LimitTimeRange.Holds(Settings{}.LimitTime));

} // namespace pokopon
