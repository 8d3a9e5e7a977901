#pragma once

#include <optional>
#include <string>

namespace pokopon {

// Why the game cannot show itself on the X display it would start on, as one line for the player;
// nothing when the display serves or Qt will start on another platform, which reports for itself.
// Asked before the application object exists: Qt aborts when it cannot open the display.
[[nodiscard]] std::optional<std::string> DisplayProblem(int argc, char** argv);

// Tells the player, on stderr and in the error box, when no font here shows the moles' full-width
// letters: each would be a box and the game could not be played. Asked once the application
// object exists; the game goes on.
void WarnWhenLettersCannotBeShown();

} // namespace pokopon
