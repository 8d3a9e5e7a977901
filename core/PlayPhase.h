#pragma once

namespace pokopon {

struct GameState;
struct TPokopon;
struct WindowOps;

// Minimum distance in pixels between the points of two moles.
inline constexpr double MinDistance = 100.0;

// How many random points a mole tries, when no point of the playfield is far enough from the
// other moles, before it settles for the roomiest one it was offered.
inline constexpr int MaxPlacementTries = 1000;

void PlayTick(GameState& s, const WindowOps& w);

// The play area starts a tenth of the field's width and height from its top-left corner; set when
// the window is first shown, whatever the field's size later.
void SetMargins(GameState& s, int fieldWidth, int fieldHeight);

// The field's size in the form's units changed with the display's scale, the picture on the
// screen staying where it was: the places of the moles, of the greeting row and of the sweep go
// with it, in proportion, so that every one stands where it stood on the screen.
void MapPlacesToField(GameState& s, int fromWidth, int fromHeight, int toWidth, int toHeight);

// Advances the appearance queue until an idle mole is at its head (at least one move).
void RotateToIdle(GameState& s);

// Moves the record's entry to the end of the appearance queue.
void SendToBack(GameState& s, const TPokopon* record);

// Whether slot i's point is less than MinDistance from the point of any other slot in use.
bool TooClose(GameState& s, int i);

// Chooses slot i's point at random among those far enough from the other moles, drawing until
// one is; where the playfield has no such point, the roomiest of MaxPlacementTries draws.
void PlacePokopon(GameState& s, const WindowOps& w, int i);

} // namespace pokopon
