#pragma once

#include "PokoponList.h"
#include "Random.h"
#include "Settings.h"
#include "TPokopon.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pokopon {

enum Phase : int {
    PhaseIdle = -1,
    PhaseGreeting = 0,
    PhaseOpening = 1,
    PhaseSweep = 2,
    PhasePlay = 3,
};

inline constexpr int SlotCount = 12;
inline constexpr int CellWidth = 43;
inline constexpr int CellHeight = 36;
inline constexpr std::uint32_t BackColorValue = 0x00DDFFDD; // 0x00BBGGRR: light green

// The game's one state object: every variable of the game with its value at program start, the
// settings first. The core, the drawing code and the window read and write it directly.
struct GameState : Settings {
    int CellCenterX = 22;
    int CellCenterY = 24;
    std::uint32_t BackColor = BackColorValue;
    int Phase = PhaseIdle;
    bool ReloadTime = true;
    static constexpr std::array<int, 7> RiseHeights = {4, 8, 12, 16, 20, 24, 28};
    int IntroCount = -50;
    int SweepCount = 0;
    int SweepRow = 0;
    int RestTime = 0;
    int SavedCount = 0;
    int SavedTime = 0;
    int SavedKind = 0;
    int PlayInterval = 0;
    int RowLeft = 0;
    int RowTop = 0;
    int RowStep = 0;
    int MarginX = 0;
    int MarginY = 0;
    int Points = 0;
    int MissTouches = 0;

    // Made by the first start and kept for the rest of the run.
    std::array<std::unique_ptr<TPokopon>, SlotCount> Pokopons;
    PokoponList AppearQueue;

    RandomSource Rng;
    int Random(int n) { return Rng.Random(n); }

    TPokopon& Slot(int i) { return *Pokopons.at(static_cast<std::size_t>(i)); }
};

} // namespace pokopon
