#pragma once

#include <cstdint>

namespace pokopon {

// A key as the window receives it: its virtual-key code and the modifiers held with it.
struct KeyPress {
    std::uint16_t Key = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// What has the keyboard focus when the key arrives.
enum class KeyFocus {
    Window,       // the window itself, as whenever the settings panel is hidden
    Button,       // a push button of the settings panel
    OtherControl, // an edit, a radio item or the check box
};

enum class KeyRoute {
    Game,        // to FormKeyDown
    Platform,    // the platform's own handling: the focus's move, the menu bar, closing the window
    PressButton, // the focused button is pressed, as Space presses it
};

// Which keys reach the game, asked by every platform: while a game runs every key is the
// player's, Alt with a letter too, so that the menu bar stays shut; Tab and Shift+Tab only move
// the focus; Alt+F4 still closes the window, after its question.
[[nodiscard]] KeyRoute RouteKey(const KeyPress& key, KeyFocus focus, bool inGame);

} // namespace pokopon
