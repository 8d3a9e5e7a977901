#pragma once

// What the play tick's benchmarks share on every platform: the game they tick, and the baseline
// window whose presents copy the whole frame.
#include "simulation/OffscreenWindow.h"

#include "core/GameStart.h"
#include "core/GameState.h"

#include <cstdint>

namespace pokopon::bench {

// A game with twelve moles, run through its show and on into play until every mole is up, so
// that the ticks after it mix every stage of a mole's life: coming up, rising, writing its
// letter, waiting, sinking and vanishing.
inline void PlayUntilEveryMoleHasRisen(GameState& s, const WindowOps& w) {
    StartGame(s, w);
    while (s.Phase != PhasePlay) {
        Timer1Timer(s, w);
    }
    for (int tick = 0; tick < 24 * SlotCount; ++tick) {
        Timer1Timer(s, w);
    }
}

inline void SeedTwelveMoles(GameState& s) {
    s.Rng.Seed(1);
    s.PokCount = SlotCount;
}

// The real drawing, with every present that a play tick makes followed by a copy of the whole of
// GrImage onto a picture of the same size, as a double buffer that does not track what changed
// would do. The partial present still runs first; beside the full copy it costs nothing.
class FullPresentWindow {
  public:
    FullPresentWindow(GameState& state, int width, int height)
        : shown_(width, height),
          window_(state, width, height, [this](const TRegion&) { PresentWholeFrame(); }) {}

    [[nodiscard]] WindowOps Ops() { return window_.Ops(); }

    std::int64_t Presents = 0;

  private:
    void PresentWholeFrame() {
        const Bitmap& hidden = window_.Field().GrImage();
        shown_.Canvas().CopyRect(shown_.ClientRect(), hidden.Canvas(), hidden.ClientRect());
        ++Presents;
    }

    // Made first: the window presents once as it is made.
    Bitmap shown_;
    OffscreenWindow window_;
};

} // namespace pokopon::bench
