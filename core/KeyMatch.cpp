/*
 * Matches a key press in play against the letters on show, whacking the first slot that fits and
 * counting a miss when none does.
 */
#include "KeyMatch.h"

#include "GameState.h"
#include "KeyTable.h"
#include "PlayPhase.h"
#include "WindowOps.h"

namespace pokopon {

void KeyDown(GameState& s, const WindowOps& w, unsigned key) {
    if (s.Phase != PhasePlay) {
        return;
    }
    const std::string_view wanted = FullWidthForKey(key);
    // An empty `wanted` skips the search, as it would match a slot whose Text is empty.
    for (int i = 0; i < s.PokCount && !wanted.empty(); ++i) {
        TPokopon& p = s.Slot(i);
        if (p.Text != wanted) {
            continue;
        }
        w.Field.EraseCell(i);
        p.Text.clear();
        p.Active = false;
        // The next play tick that finds the mole active only steps -1 to 0; the tick after that
        // places it.
        p.Frame = -1;
        if (w.Settings.SoundsOn()) {
            w.Sound.Beep(100 + s.Random(500), 60);
            w.Sound.Beep(100 + s.Random(500), 60);
        }
        SendToBack(s, &p);
        // A single move, whatever the head's state: unlike the play tick's advance.
        s.AppearQueue.Move(0, s.PokCount - 1);
        ++s.Points;
        return;
    }
    ++s.MissTouches;
}

} // namespace pokopon
