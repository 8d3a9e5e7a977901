#pragma once

// The watchers' connection to the X server (first-frame, board-drawn). Header only.

#include <xcb/xcb.h>

#include <chrono>
#include <thread>

namespace probe {

// A server that has just told its display number may not take connections for a moment yet: this
// tries for five seconds. Null where it never answers.
inline xcb_connection_t* ConnectToX() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    for (int tries = 0; xcb_connection_has_error(x) != 0 && tries < 50; ++tries) {
        xcb_disconnect(x);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        x = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(x) != 0) {
        xcb_disconnect(x);
        return nullptr;
    }
    return x;
}

} // namespace probe
