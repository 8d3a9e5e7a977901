/*
 * Starts, stops and drives a game. StartGame rebuilds the state and leaves the phase at the
 * greeting; Timer1Timer then hands each tick to the handler of the current phase, and the handlers
 * move the phase on themselves. StopGame is the shared way out for a finished and an interrupted
 * game.
 */
#include "GameStart.h"

#include "Countdown.h"
#include "GameState.h"
#include "KeyTable.h"
#include "PlayPhase.h"
#include "ShowPhases.h"
#include "WindowOps.h"

namespace pokopon {

void StartGame(GameState& s, WindowOps& w) {
    w.SetMenusEnabled(false);
    s.PlayInterval = PlayIntervalFor(w.CharacterSetIndex());
    // The animation clock rests while the records and queue are rebuilt, and restarts as the last
    // step.
    w.SetTimer1Interval(0);
    w.SetTimePanelPos(w.FieldWidth() / 2 - w.TimePanelWidth() / 2, 0);
    w.HideKokubanS();
    w.SetKokubanEVisible(false);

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

    w.RebuildSprites(s.PokCount);
    w.SetTimePanelVisible(false);
    w.SetTimePanelCaption(RestTimeCaption(s.LimitTime));
    w.FillBackground();

    const int width = w.FieldWidth();
    const int height = w.FieldHeight();
    s.RowLeft = static_cast<int>(width * 0.1);
    s.RowTop = static_cast<int>(height * 0.8);
    // PokCount must be at least 2. A field 640 wide with 8 moles gives RowLeft 64 and RowStep 512
    // / 7, cut to 73.
    s.RowStep = static_cast<int>(width * 0.8 / (s.PokCount - 1));
    s.SweepCount = 0;
    // SweepTick advances the row before drawing, so its first line falls on RowTop.
    s.SweepRow = s.RowTop - 1;
    s.Points = 0;
    s.MissTouches = 0;
    s.Slot(0).Active = true;
    s.Phase = PhaseGreeting;
    w.SetTimer1Interval(30);
}

void StopGame(GameState& s, WindowOps& w, const std::string& caption) {
    w.SetTimer1Interval(0);
    w.SetTimer2Interval(0);
    // Idle makes KeyDown and Timer1Timer do nothing.
    s.Phase = PhaseIdle;
    w.SetTimePanelCaption(caption);
    s.ReloadTime = true;
}

void InterruptGame(GameState& s, WindowOps& w) {
    // Without this check, an interruption after the end would replace the closing caption.
    if (s.Phase == PhaseIdle) {
        return;
    }
    StopGame(s, w, "中断しちゃった。");
    w.SetMenusEnabled(true);
}

void Timer1Timer(GameState& s, WindowOps& w) {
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
