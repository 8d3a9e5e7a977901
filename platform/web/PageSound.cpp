/*
 * Hands tones to the page's script, keeping each `ended` callback under a token until the script
 * reports that tone's end.
 */
#include "PageSound.h"

#include "PageCallbacks.h"
#include "PageHost.h"

#include <emscripten/emscripten.h>

#include <utility>

namespace pokopon {

namespace {

PageCallbacks<>& Playing() {
    static PageCallbacks<> playing;
    return playing;
}

} // namespace

void PlayTone(int frequency, int durationMs, std::function<void()> ended) {
    pokopon_tone_play(frequency, durationMs, Playing().Add(std::move(ended)));
}

void OpenSound() {
    pokopon_sound_open();
}

} // namespace pokopon

// A token already run, or never given out, is ignored.
extern "C" EMSCRIPTEN_KEEPALIVE void pokopon_tone_ended(int token) {
    pokopon::Playing().Run(token);
}
