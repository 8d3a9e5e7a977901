#pragma once

#include <string>

namespace pokopon {

struct GameState;
struct WindowOps;

// One expiry of the one-second clock: counts the play phase down and ends the game at zero.
void Timer2Timer(GameState& s, const WindowOps& w);

// Fills the score, miss-count and comment captions of the results board.
void ShowResults(GameState& s, const WindowOps& w);

// The comment for a finished game; `kind` is the character set the game was played with.
std::string CommentFor(int points, int missTouches, int limitTime, int kind);

// "残り時間 = N 秒"
std::string RestTimeCaption(int seconds);

} // namespace pokopon
