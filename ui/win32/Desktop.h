#pragma once

#include <optional>
#include <string>

namespace pokopon {

// What keeps the game from showing itself whole on this desktop: the line (or lines) for standard
// error and, where a box can still be shown, its text for the player.
struct DesktopProblem {
    std::string Lines;
    std::string BoxText;
};

// Asked before the window is made, where the game cannot be played at all: no window can be made
// (under Wine with no X display to reach, the program would end without a word), or the screen has
// too few colours for its pictures.
[[nodiscard]] std::optional<DesktopProblem> DisplayProblem();

// Asked once the window is shown, where the game plays on: which of its texts no font here shows,
// the moles' letters in the playfield's face, the menus and the questions in the desktop's own
// faces for menus and boxes. Each of those characters would be an empty box.
[[nodiscard]] std::optional<DesktopProblem> TextProblem();

// Writes the lines on standard error, where there is one (a program of the window subsystem has
// one only where whoever started it gave it one, as a terminal under Wine does), then shows the box
// where the problem has one.
void Tell(const DesktopProblem& problem);

} // namespace pokopon
