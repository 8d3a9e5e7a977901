#include "PlayPhase.h"

#include "FieldMapping.h"
#include "GameState.h"
#include "KeyTable.h"
#include "WindowOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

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

// Distance's test "below 100.0" in whole numbers: for integer offsets dx and dy it holds exactly
// when dx * dx + dy * dy < 10000, since such small sums are exact in a double and sqrt is
// correctly rounded. Searching with integers thus finds the very points the draws accept.
constexpr long long MinDistanceWhole = 100;
constexpr long long MinDistanceSquared = MinDistanceWhole * MinDistanceWhole;
static_assert(MinDistanceWhole == MinDistance);

// The largest k >= 0 with k * k < r2, for r2 >= 1.
long long LargestBelowSquare(long long r2) {
    auto k = static_cast<long long>(std::sqrt(static_cast<double>(r2 - 1)));
    while ((k + 1) * (k + 1) < r2) {
        ++k;
    }
    while (k * k >= r2) {
        --k;
    }
    return k;
}

// The points a placement can draw: `cols` columns from x0 and `rows` rows from y0.
struct PlacementGrid {
    int x0;
    int cols;
    int y0;
    int rows;
    bool operator==(const PlacementGrid&) const = default;
};

// Whether some point of the grid is at least MinDistance from every other slot in use. Row by
// row, each nearby mole rules out one run of columns; the row has a free point iff those runs
// leave a gap, so the cost is rows times moles rather than the grid's area.
bool FreePointExists(GameState& s, int i, const PlacementGrid& grid) {
    struct Run {
        long long from;
        long long to;
    };
    std::array<Run, SlotCount> runs{};
    const long long x0 = grid.x0;
    const long long x1 = x0 + grid.cols - 1;
    for (long long y = grid.y0; y < static_cast<long long>(grid.y0) + grid.rows; ++y) {
        std::size_t count = 0;
        for (int j = 0; j < s.PokCount; ++j) {
            const TPokopon& other = s.Slot(j);
            const long long dy = y - other.Y;
            if (j == i || dy <= -MinDistanceWhole || dy >= MinDistanceWhole) {
                continue;
            }
            const long long reach = LargestBelowSquare(MinDistanceSquared - dy * dy);
            const Run run{other.X - reach, other.X + reach};
            std::size_t at = count++; // kept in order of their first column
            for (; at > 0 && runs[at - 1].from > run.from; --at) {
                runs[at] = runs[at - 1];
            }
            runs[at] = run;
        }
        long long firstOpen = x0; // no column left of it is free in this row
        for (std::size_t r = 0; r < count && runs[r].from <= firstOpen; ++r) {
            firstOpen = std::max(firstOpen, runs[r].to + 1);
        }
        if (firstOpen <= x1) {
            return true;
        }
    }
    return false;
}
} // namespace

void SetMargins(GameState& s, int fieldWidth, int fieldHeight) {
    s.MarginX = static_cast<int>(fieldWidth * 0.1);
    s.MarginY = static_cast<int>(fieldHeight * 0.1);
}

void MapPlacesToField(GameState& s, int fromWidth, int fromHeight, int toWidth, int toHeight) {
    if (fromWidth <= 0 || fromHeight <= 0) {
        return;
    }
    for (const auto& slot : s.Pokopons) {
        if (slot) {
            slot->X = MapToField(slot->X, fromWidth, toWidth);
            slot->Y = MapToField(slot->Y, fromHeight, toHeight);
        }
    }
    s.RowLeft = MapToField(s.RowLeft, fromWidth, toWidth);
    s.RowStep = MapToField(s.RowStep, fromWidth, toWidth);
    s.RowTop = MapToField(s.RowTop, fromHeight, toHeight);
    s.SweepRow = MapToField(s.SweepRow, fromHeight, toHeight);
}

bool TooClose(GameState& s, int i) {
    return NearestOther(s, i) < MinDistance;
}

void PlacePokopon(GameState& s, const WindowOps& w, int i) {
    TPokopon& p = s.Slot(i);
    // Drawing until a point is far enough is the game's rule and decides every later random
    // number, so it is kept wherever it can end. Only where no point of the playfield is far
    // enough, which would hang the game, does the mole give up after MaxPlacementTries and take
    // the roomiest point it was offered (the first of equals).
    int bestX = 0;
    int bestY = 0;
    double bestRoom = -1.0;
    std::optional<PlacementGrid> judged; // the grid last searched for a free point
    bool judgedHasRoom = false;
    int hopelessTries = 0;
    for (;;) {
        // The size is read at every try, as the window may be resized between two of them.
        const int cols = static_cast<int>(w.Field.FieldWidth() * 0.8);
        p.X = s.Random(cols) + s.MarginX;
        const int rows = static_cast<int>(w.Field.FieldHeight() * 0.8);
        p.Y = s.Random(rows) + s.MarginY;
        const double room = NearestOther(s, i);
        if (room >= MinDistance) {
            return;
        }
        if (room > bestRoom) {
            bestRoom = room;
            bestX = p.X;
            bestY = p.Y;
        }
        // Random(n) gives 0 for n <= 0, so such a side still offers its margin.
        const PlacementGrid grid{s.MarginX, std::max(cols, 1), s.MarginY, std::max(rows, 1)};
        if (grid != judged) {
            judged = grid;
            judgedHasRoom = FreePointExists(s, i, grid);
        }
        if (!judgedHasRoom && ++hopelessTries >= MaxPlacementTries) {
            break;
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

void PlayTick(GameState& s, const WindowOps& w) {
    TPokopon* head = s.AppearQueue.Items(0);
    w.Clock.SetTimerInterval(TimerId::Timer1, s.PlayInterval);
    head->Active = true;

    const int sinkFrom = 20 * s.PokCount; // the letter stays up longer the more moles there are
    for (int i = 0; i < s.PokCount; ++i) {
        TPokopon& p = s.Slot(i);
        if (!p.Active) {
            continue;
        }
        if (p.Frame == 0) {
            PlacePokopon(s, w, i);
            w.Field.DrawHole(i);
        } else if (p.Frame >= RiseFirstFrame && p.Frame <= RiseLastFrame) {
            w.Field.DrawRise(i, p.Frame - RiseFirstFrame);
        } else if (p.Frame == ShowLetterFrame) {
            p.Text = KeyTable[static_cast<std::size_t>(s.Random(s.CharCount))];
            w.Field.DrawLetter(i);
            RotateToIdle(s);
        }

        if (p.Frame >= sinkFrom && p.Frame < sinkFrom + SinkFrames) {
            if (p.Frame == sinkFrom) {
                p.Text.clear();
                w.Field.ClearLetter(i);
            }
            w.Field.SinkOnePixel(i);
        } else if (p.Frame >= sinkFrom + SinkFrames) {
            w.Field.EraseCell(i);
            p.Active = false;
            p.Frame = -1;
            SendToBack(s, &p);
            RotateToIdle(s);
        }
        ++p.Frame;
    }
}

} // namespace pokopon
