/*
 * Starts, stops and drives a game through Phase. StartGame halts the animation clock, resets the
 * state and the sprites, and enters the greeting; from then on Timer1Timer hands each expiry to
 * the tick of the current phase. The end of the countdown and InterruptGame both go through
 * StopGame, which sets the idle phase, where a tick does nothing.
 */
#include "GameStart.h"

#include "Countdown.h"
#include "GameState.h"
#include "KeyTable.h"
#include "PlayPhase.h"
#include "ShowPhases.h"
#include "WindowOps.h"

namespace pokopon {

void StartGame(GameState& s, const WindowOps& w) {
    s.PlayInterval = PlayIntervalFor(w.Settings.CharacterSetIndex());
    w.Clock.SetTimerInterval(TimerId::Timer1, 0);
    w.Controls.Move(Control::TimePanel,
                    w.Field.FieldWidth() / 2 - w.Controls.SizeOf(Control::TimePanel).Width / 2, 0);
    w.Controls.SetVisible(Control::KokubanS, false);
    w.Controls.SetVisible(Control::KokubanE, false);

    // All slots are reset, but only the first PokCount are queued. Assigning in place keeps each
    // record's address, and the queue works with pointers to them.
    for (auto& slot : s.Pokopons) {
        if (!slot) {
            slot = std::make_unique<TPokopon>();
        }
        *slot = TPokopon{};
    }
    s.AppearQueue.Clear();
    for (int i = 0; i < s.PokCount; ++i) {
        s.AppearQueue.Add(&s.Slot(i));
    }

    w.Field.RebuildSprites(s.PokCount);
    w.Controls.SetVisible(Control::TimePanel, false);
    w.Controls.SetCaption(Control::TimePanel, RestTimeCaption(s.LimitTime));
    w.Field.FillBackground();

    const int width = w.Field.FieldWidth();
    const int height = w.Field.FieldHeight();
    // The casts drop fractions: a width of 1280 with 12 moles gives RowLeft 128 and RowStep 1024 /
    // 11 = 93. PokCount must be above 1.
    s.RowLeft = static_cast<int>(width * 0.1);
    s.RowTop = static_cast<int>(height * 0.8);
    s.RowStep = static_cast<int>(width * 0.8 / (s.PokCount - 1));
    s.SweepCount = 0;
    s.SweepRow = s.RowTop - 1;
    s.Points = 0;
    s.MissTouches = 0;
    s.Slot(0).Active = true;
    s.Phase = PhaseGreeting;
    w.Clock.SetTimerInterval(TimerId::Timer1, 30);
}

void StopGame(GameState& s, const WindowOps& w, const std::string& caption) {
    w.Clock.SetTimerInterval(TimerId::Timer1, 0);
    w.Clock.SetTimerInterval(TimerId::Timer2, 0);
    s.Phase = PhaseIdle;
    w.Controls.SetCaption(Control::TimePanel, caption);
    s.ReloadTime = true;
}

void InterruptGame(GameState& s, const WindowOps& w) {
    // Without this, a call after the countdown has run out would replace the closing caption.
    if (s.Phase == PhaseIdle) {
        return;
    }
    StopGame(s, w, "中断しちゃった。");
}

void Timer1Timer(GameState& s, const WindowOps& w) {
    switch (s.Phase) {
    case PhaseGreeting:
        GreetingTick(s, w);
        break;
    case PhaseOpening:
        OpeningTick(s, w);
        break;
    case PhaseSweep:
        SweepTick(s, w);
        break;
    case PhasePlay:
        PlayTick(s, w);
        break;
    default:
        break;
    }
}

} // namespace pokopon
