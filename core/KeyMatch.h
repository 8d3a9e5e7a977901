#pragma once

namespace pokopon {

struct GameState;
struct WindowOps;

// A key-down of virtual-key code `key`: in play it whacks the first mole showing that key's
// full-width character, or counts a miss touch. Outside play it does nothing.
void KeyDown(GameState& s, const WindowOps& w, unsigned key);

} // namespace pokopon
