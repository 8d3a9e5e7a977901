#pragma once

#include <functional>

namespace pokopon {

// Tones through Web Audio, a sine at the desktop's level with the same short fades. A page may
// play sound only after the player's first key or click: the output is opened in the event of
// such a gesture (OpenSound), and a tone before it is a silent wait of the tone's length, as on a
// desktop without a sound device.
//
// A tone begins when those still playing have ended, as a desktop's blocking tones follow one
// another; `ended` is called once it has.
void PlayTone(int frequency, int durationMs, std::function<void()> ended);

// From the player's gesture: the page may play sound from now on.
void OpenSound();

} // namespace pokopon
