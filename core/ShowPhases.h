#pragma once

namespace pokopon {

struct GameState;
struct WindowOps;

// The show before play: moles greet in a row, sink back, and a wipe clears the row.
void GreetingTick(GameState& s, const WindowOps& w);
void OpeningTick(GameState& s, const WindowOps& w);
void SweepTick(GameState& s, const WindowOps& w);

} // namespace pokopon
