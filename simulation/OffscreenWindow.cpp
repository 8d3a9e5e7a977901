#include "OffscreenWindow.h"

#include "core/GameState.h"
#include "core/PlayPhase.h"

#include <utility>

namespace pokopon {

// Does for the playfield what the window does when it is first shown; seeding the generator is
// left to the caller, so that a run can be repeated.
OffscreenWindow::OffscreenWindow(GameState& state, int width, int height, Playfield::Repaint repaint,
                                 Scale scale)
    : field_(state, PresentTo::DispImage, std::move(repaint)) {
    field_.SetScale(scale);
    field_.FillBackground();
    field_.Resize(width, height);
    SetMargins(state, width, height);
    field_.Present();
    // Only the time banner's size matters to the game: it is centred by it.
    Of(Control::TimePanel) = {"", false, 16, 48, {201, 33}};
    Of(Control::KokubanS).Visible = true;
}

void OffscreenWindow::Move(Control control, int left, int top) {
    Of(control).Left = left;
    Of(control).Top = top;
}

void OffscreenWindow::SetTimerInterval(TimerId timer, int ms) {
    (timer == TimerId::Timer1 ? Timer1Interval : Timer2Interval) = ms;
}

} // namespace pokopon
