#pragma once

namespace pokopon {

struct GameState;
class WindowOps;

// The show before play: moles greet in a row, sink back, and a wipe clears the row.
void GreetingTick(GameState& s, WindowOps& w);
void OpeningTick(GameState& s, WindowOps& w);
void SweepTick(GameState& s, WindowOps& w);

} // namespace pokopon
