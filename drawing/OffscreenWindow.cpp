#include "OffscreenWindow.h"

#include "core/GameState.h"

namespace pokopon {

// Does for the playfield what the window does when it is first shown; seeding the generator is
// left to the caller, so that a run can be repeated.
OffscreenWindow::OffscreenWindow(GameState& state, int width, int height) : field_(state) {
    field_.FillBackground();
    field_.Resize(width, height);
    state.MarginX = static_cast<int>(width * 0.1);
    state.MarginY = static_cast<int>(height * 0.1);
    field_.Present();
}

} // namespace pokopon
