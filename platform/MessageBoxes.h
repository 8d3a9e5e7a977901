#pragma once

#include <string>

namespace pokopon {

// The application's title: the caption of its error box.
inline constexpr const char* ApplicationTitle = "pokopon";

// The Yes/No question's buttons, as they read on a Japanese desktop, mnemonics included.
inline constexpr const char* YesButtonCaption = "はい(&Y)";
inline constexpr const char* NoButtonCaption = "いいえ(&N)";

// The standard error box: modal, with the critical icon, one OK button, ApplicationTitle as caption
// and `text` (UTF-8). Returns when the player has closed it; timers keep running meanwhile.
void ShowErrorBox(const std::string& text);

// A modal question with Yes and No buttons and no icon, which read はい and いいえ whatever the
// desktop's language; Yes is the default button. True when the player answered Yes; closing the
// box or pressing Escape answers No. Timers keep running while it is open.
bool AskYesNo(const std::string& caption, const std::string& text);

} // namespace pokopon
