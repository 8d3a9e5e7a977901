#pragma once

#include "core/GameStart.h"
#include "core/GameState.h"
#include "tests/support/RecordingWindow.h"

namespace pokopon::testing {

// A game on a recording window, stepped tick by tick.
struct GameFixture {
    GameState s;
    RecordingWindow w;

    explicit GameFixture(int pokCount = 8, std::uint32_t seed = 1) {
        s.PokCount = pokCount;
        s.Rng.Seed(seed);
    }

    void Start() { StartGame(s, w.Ops()); }
    void Tick() { Timer1Timer(s, w.Ops()); }

    // Ticks until Phase leaves `phase`; returns how many ticks that took.
    int TicksWhile(int phase, int limit = 100000) {
        int ticks = 0;
        while (s.Phase == phase && ticks < limit) {
            Tick();
            ++ticks;
        }
        return ticks;
    }

    // Starts a game and runs its show, so that the next tick is the first play tick.
    void StartAndRunShow() {
        Start();
        TicksWhile(PhaseGreeting);
        TicksWhile(PhaseOpening);
        TicksWhile(PhaseSweep);
    }
};

} // namespace pokopon::testing
