// The boxes on the page: modal dialogs of its own. A page cannot block until a box is answered
// (the browser's confirm() would stop the game behind it), so the question's answer comes later.
#include "PageBoxes.h"
#include "PageCallbacks.h"
#include "PageHost.h"

#include "platform/MessageBoxes.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <utility>

namespace pokopon {

namespace {

PageCallbacks<bool>& Questions() {
    static PageCallbacks<bool> questions;
    return questions;
}

} // namespace

void ShowErrorBox(const std::string& text) {
    // The message may quote what the player typed, NULs and all: each shows as a space, as the
    // Windows desktop's box shows it, and the text goes on after it.
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '\0', ' ');
    pokopon_box_error(ApplicationTitle, shown.c_str(), "OK");
}

void AskYesNoLater(const std::string& caption, const std::string& text,
                   std::function<void(bool yes)> answered) {
    pokopon_box_yes_no(caption.c_str(), text.c_str(), YesButtonCaption, NoButtonCaption,
                       Questions().Add(std::move(answered)));
}

} // namespace pokopon

extern "C" EMSCRIPTEN_KEEPALIVE void pokopon_box_answered(int token, int yes) {
    pokopon::Questions().Run(token, yes != 0);
}
