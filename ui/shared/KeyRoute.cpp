/*
 * Decides from the focus and the modifiers who handles a key press. The tests run in order and the
 * first match wins, so the Alt rule applies only when the window itself has the focus.
 */
#include "KeyRoute.h"

namespace pokopon {

namespace {
constexpr std::uint16_t TabKey = 0x09;
constexpr std::uint16_t ReturnKey = 0x0D;
constexpr std::uint16_t F4Key = 0x73;
} // namespace

KeyRoute RouteKey(const KeyPress& key, KeyFocus focus, bool inGame) {
    if (focus == KeyFocus::Button && key.Key == ReturnKey && !key.Ctrl && !key.Alt) {
        return KeyRoute::PressButton;
    }
    if (focus != KeyFocus::Window) {
        return KeyRoute::Platform;
    }
    if (key.Key == TabKey && !key.Ctrl && !key.Alt) {
        return KeyRoute::Platform;
    }
    if (key.Alt) {
        // Alt+A goes to the game during play and to the platform otherwise.
        return inGame && key.Key != F4Key ? KeyRoute::Game : KeyRoute::Platform;
    }
    return KeyRoute::Game;
}

} // namespace pokopon
