#include "PlayPhase.h"

#include "GameState.h"
#include "KeyTable.h"
#include "WindowOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pokopon {

namespace {
constexpr int ShowLetterFrame = 22;
constexpr int SinkFrames = 28;

double Distance(const TPokopon& a, const TPokopon& b) {
    const double dx = static_cast<double>(a.X) - b.X;
    const double dy = static_cast<double>(a.Y) - b.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// Distance from slot i's point to the nearest point of the other slots in use.
double NearestOther(GameState& s, int i) {
    double nearest = std::numeric_limits<double>::infinity();
    for (int j = 0; j < s.PokCount; ++j) {
        if (j != i) {
            nearest = std::min(nearest, Distance(s.Slot(i), s.Slot(j)));
        }
    }
    return nearest;
}
} // namespace

bool TooClose(GameState& s, int i) {
    return NearestOther(s, i) < MinDistance;
}

void PlacePokopon(GameState& s, WindowOps& w, int i) {
    TPokopon& p = s.Slot(i);
    // A playfield too small for every mole to keep its distance must not hang the game: after a
    // bounded number of tries the mole takes the roomiest point it was offered.
    int bestX = 0;
    int bestY = 0;
    double bestRoom = -1.0;
    for (int tries = 0; tries < MaxPlacementTries; ++tries) {
        p.X = s.Random(static_cast<int>(w.FieldWidth() * 0.8)) + s.MarginX;
        p.Y = s.Random(static_cast<int>(w.FieldHeight() * 0.8)) + s.MarginY;
        const double room = NearestOther(s, i);
        if (room >= MinDistance) {
            return;
        }
        if (room > bestRoom) {
            bestRoom = room;
            bestX = p.X;
            bestY = p.Y;
        }
    }
    p.X = bestX;
    p.Y = bestY;
}

void RotateToIdle(GameState& s) {
    const int last = s.PokCount - 1;
    for (int j = 0; j < s.PokCount; ++j) {
        s.AppearQueue.Move(0, last);
        if (!s.AppearQueue.Items(0)->Active) {
            return;
        }
    }
}

void SendToBack(GameState& s, const TPokopon* record) {
    for (int k = 0; k < s.PokCount; ++k) {
        if (s.AppearQueue.Items(k) == record) {
            s.AppearQueue.Move(k, s.PokCount - 1);
            return;
        }
    }
}

void PlayTick(GameState& s, WindowOps& w) {
    TPokopon* head = s.AppearQueue.Items(0);
    w.SetTimer1Interval(s.PlayInterval);
    head->Active = true;

    const int sinkFrom = 20 * s.PokCount; // the letter stays up longer the more moles there are
    for (int i = 0; i < s.PokCount; ++i) {
        TPokopon& p = s.Slot(i);
        if (!p.Active) {
            continue;
        }
        if (p.Frame == 0) {
            PlacePokopon(s, w, i);
            w.DrawHole(i);
        } else if (p.Frame >= RiseFirstFrame && p.Frame <= RiseLastFrame) {
            w.DrawRise(i, p.Frame - RiseFirstFrame);
        } else if (p.Frame == ShowLetterFrame) {
            p.Text = KeyTable[static_cast<std::size_t>(s.Random(s.CharCount))];
            w.DrawLetter(i);
            RotateToIdle(s);
        }

        if (p.Frame >= sinkFrom && p.Frame < sinkFrom + SinkFrames) {
            if (p.Frame == sinkFrom) {
                p.Text.clear();
                w.ClearLetter(i);
            }
            w.SinkOnePixel(i);
        } else if (p.Frame >= sinkFrom + SinkFrames) {
            w.EraseCell(i);
            p.Active = false;
            p.Frame = -1;
            SendToBack(s, &p);
            RotateToIdle(s);
        }
        ++p.Frame;
    }
}

} // namespace pokopon
