#pragma once

#include <string>

namespace pokopon {

struct GameState;
struct WindowOps;

// Resets the state for a new game, paints fresh sprites and starts the animation clock.
void StartGame(GameState& s, const WindowOps& w);

// Stops both clocks and leaves play with `caption` on the time banner; the moles freeze where
// they are, and the next countdown starts again from the game's length.
void StopGame(GameState& s, const WindowOps& w, const std::string& caption);

// Breaks a running game off where it stands: the moles freeze and no results are shown.
void InterruptGame(GameState& s, const WindowOps& w);

// One expiry of the animation clock, handed to the current phase.
void Timer1Timer(GameState& s, const WindowOps& w);

} // namespace pokopon
