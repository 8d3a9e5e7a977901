/*
 * Plays the show before the game, one step per Timer1 tick. The greeting raises the moles one
 * after another, the opening pauses and sinks the row, and the sweep wipes it line by line. Each
 * handler sets the next phase when done, and the last one hands over to play.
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

void GreetingTick(GameState& s, WindowOps& w) {
    w.SetIntroPanelCaption("ただいま、モグラさんたちがご挨拶をしています。");
    w.SetIntroPanelVisible(true);
    // Slot i+1 is switched on inside this pass, so it starts at frame 0 in the same tick.
    for (int i = 0; i < s.PokCount; ++i) {
        TPokopon& p = s.Slot(i);
        if (!p.Active) {
            continue;
        }
        if (p.Frame == 0) {
            p.X = s.RowLeft + s.RowStep * i;
            p.Y = s.RowTop;
            w.DrawHole(i);
        } else if (p.Frame >= RiseFirstFrame && p.Frame <= RiseLastFrame) {
            w.DrawRise(i, p.Frame - RiseFirstFrame);
        } else if (p.Frame == SqueakFrame) {
            if (w.SoundsOn()) {
                // Sounds draw from the game's shared random source, so switching them off changes
                // the later draws.
                const int first = 400 + s.Random(200);
                w.Beep(first, 70);
                const int second = 600 + s.Random(400);
                w.Beep(second, 40);
            }
        } else if (p.Frame == CallNextFrame) {
            // Moles start 25 ticks apart: with 8 of them the last starts 175 ticks after the first
            // and ends the phase at 200.
            if (i < s.PokCount - 1) {
                s.Slot(i + 1).Active = true;
            } else {
                s.Phase = PhaseOpening;
            }
        }
        ++p.Frame;
    }
}

void OpeningTick(GameState& s, WindowOps& w) {
    ++s.IntroCount;
    // Counting from -50, the first 49 ticks only wait; the sinking then takes 29 ticks, for counts
    // 0 to 28.
    if (s.IntroCount < 0) {
        return;
    }
    w.SetIntroPanelCaption("それでは、始まり始まりっ。がんばってね。");
    for (int i = 0; i < s.PokCount; ++i) {
        w.SinkAt(s.RowLeft + s.RowStep * i, s.RowTop);
    }
    w.Present();
    if (s.IntroCount == LastSinkCount) {
        s.Phase = PhaseSweep;
        s.IntroCount = -50;
    }
}

void SweepTick(GameState& s, WindowOps& w) {
    ++s.SweepCount;
    ++s.SweepRow;
    w.SweepLine(s.SweepRow);
    if (s.SweepCount == 50) {
        w.SetIntroPanelVisible(false);
    }
    if (s.SweepCount == 70) {
        w.SetTimePanelVisible(true);
    }
    if (s.SweepCount == 90) {
        // The greeting left every mole active with its frame past the rise. Play needs them idle
        // at frame 0, where PlayTick picks a place and draws the hole.
        for (int i = 0; i < s.PokCount; ++i) {
            TPokopon& p = s.Slot(i);
            p.X = 0;
            p.Y = 0;
            p.Frame = 0;
            p.Active = false;
        }
        s.Phase = PhasePlay;
        // The countdown starts only now, so the show costs no playing time.
        w.SetTimer2Interval(1000);
    }
}

} // namespace pokopon
