/*
 * Runs the show before play in three phases, each call advancing one step and the last step
 * setting s.Phase to the next. The greeting wakes the moles one after another along a row, the
 * opening sinks the row together, and the sweep wipes the field and leaves the slots idle for
 * play. Progress between calls lives only in the game state's counters and frames.
 */
#include "ShowPhases.h"

#include "GameState.h"
#include "WindowOps.h"

namespace pokopon {

namespace {
constexpr int SqueakFrame = 17;
constexpr int CallNextFrame = 25;
constexpr int LastSinkCount = 28;
} // namespace

void GreetingTick(GameState& s, const WindowOps& w) {
    w.Controls.SetCaption(Control::IntroPanel, "ただいま、モグラさんたちがご挨拶をしています。");
    w.Controls.SetVisible(Control::IntroPanel, true);
    // Slot i+1 is switched on inside this pass, so it starts at frame 0 in the same tick.
    for (int i = 0; i < s.PokCount; ++i) {
        TPokopon& p = s.Slot(i);
        if (!p.Active) {
            continue;
        }
        if (p.Frame == 0) {
            // DrawHole reads the slot's X and Y, so the place must be set first.
            p.X = s.RowLeft + s.RowStep * i;
            p.Y = s.RowTop;
            w.Field.DrawHole(i);
        } else if (p.Frame >= RiseFirstFrame && p.Frame <= RiseLastFrame) {
            // Frames 10 to 16 become rise steps 0 to 6; frame 12 draws step 2.
            w.Field.DrawRise(i, p.Frame - RiseFirstFrame);
        } else if (p.Frame == SqueakFrame) {
            if (w.Settings.SoundsOn()) {
                const int first = 400 + s.Random(200);
                w.Sound.Beep(first, 70);
                const int second = 600 + s.Random(400);
                w.Sound.Beep(second, 40);
            }
        } else if (p.Frame == CallNextFrame) {
            if (i < s.PokCount - 1) {
                s.Slot(i + 1).Active = true;
            } else {
                s.Phase = PhaseOpening;
            }
        }
        ++p.Frame;
    }
}

void OpeningTick(GameState& s, const WindowOps& w) {
    ++s.IntroCount;
    // While the count is negative the row stands still.
    if (s.IntroCount < 0) {
        return;
    }
    w.Controls.SetCaption(Control::IntroPanel, "それでは、始まり始まりっ。がんばってね。");
    for (int i = 0; i < s.PokCount; ++i) {
        w.Field.SinkAt(s.RowLeft + s.RowStep * i, s.RowTop);
    }
    // SinkAt does not present, so this shows the whole row's step at once.
    w.Field.Present();
    // Counts 0 to 28 make 29 sinks, one for each unit of the sunk area's height.
    if (s.IntroCount == LastSinkCount) {
        s.Phase = PhaseSweep;
        s.IntroCount = -50;
    }
}

void SweepTick(GameState& s, const WindowOps& w) {
    ++s.SweepCount;
    ++s.SweepRow;
    w.Field.SweepLine(s.SweepRow);
    if (s.SweepCount == 50) {
        w.Controls.SetVisible(Control::IntroPanel, false);
    }
    if (s.SweepCount == 70) {
        w.Controls.SetVisible(Control::TimePanel, true);
    }
    if (s.SweepCount == 90) {
        // The greeting left every mole active with an advanced frame; play needs them idle at
        // frame 0.
        for (int i = 0; i < s.PokCount; ++i) {
            TPokopon& p = s.Slot(i);
            p.X = 0;
            p.Y = 0;
            p.Frame = 0;
            p.Active = false;
        }
        s.Phase = PhasePlay;
        w.Clock.SetTimerInterval(TimerId::Timer2, 1000);
    }
}

} // namespace pokopon
