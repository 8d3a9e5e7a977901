/*
 * Drives a game by advancing a simulated clock instead of waiting for real timers. Each step jumps
 * now_ by the current Timer1 interval and runs that timer's handler first, then the countdown and
 * a whack if due. The intervals live in the window's Controls and are read afresh, so a handler
 * that zeroes Timer1's ends the run.
 */
#include "HeadlessPlayer.h"

#include "core/Countdown.h"
#include "core/GameStart.h"
#include "core/KeyMatch.h"
#include "core/KeyTable.h"

namespace pokopon {

void HeadlessPlayer::Start() {
    StartGame(s_, w_);
}

bool HeadlessPlayer::Tick() {
    const int interval = w_.Controls.Timer1Interval;
    if (interval == 0) {
        return false;
    }
    now_ += interval;
    Timer1Timer(s_, w_);
    ++ticks_;
    // countdownDue_ is -1 while Timer2 is off. Adding the interval to the old deadline, not to
    // now_, stops lateness piling up: due at 1000 but fired at 1030, the next is still 2000.
    if (w_.Controls.Timer2Interval == 0) {
        countdownDue_ = -1;
    } else if (countdownDue_ < 0) {
        countdownDue_ = now_ + w_.Controls.Timer2Interval;
    } else if (now_ >= countdownDue_) {
        countdownDue_ += w_.Controls.Timer2Interval;
        Timer2Timer(s_, w_);
    }
    if (whackEvery_ > 0 && s_.Phase == PhasePlay && ticks_ % whackEvery_ == 0) {
        Whack();
    }
    return w_.Controls.Timer1Interval != 0;
}

void HeadlessPlayer::Whack() {
    for (int i = 0; i < s_.PokCount; ++i) {
        const std::string& text = s_.Slot(i).Text;
        for (unsigned key = '0'; key <= 'Z' && !text.empty(); ++key) {
            if (FullWidthForKey(key) == text) {
                KeyDown(s_, w_, key);
                return;
            }
        }
    }
}

} // namespace pokopon
