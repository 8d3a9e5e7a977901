#pragma once

#include <functional>
#include <string>

namespace pokopon {

// The Yes/No question as the page's own modal dialog, with the desktop's caption, text and buttons
// (Yes the default; Escape answers No). It returns at once, the game running on behind it; the
// answer comes to `answered` when the player gives it. The error box of platform/MessageBoxes.h is
// such a dialog on the page too.
void AskYesNoLater(const std::string& caption, const std::string& text,
                   std::function<void(bool yes)> answered);

} // namespace pokopon
