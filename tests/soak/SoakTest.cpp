// Many seeded games with random settings, playfield sizes, key storms and interrupts, on the
// real drawing, checking the game's invariants after every event.
#include "core/GameStart.h"
#include "core/KeyTable.h"
#include "simulation/OffscreenWindow.h"
#include "simulation/SimulatedClock.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

namespace pokopon::testing {
namespace {

// Random settings drive each game: RandomSettings draws them, the test loads them into the shared
// GameState and an OffscreenWindow, queues key presses on a SimulatedClock, and PlayGame runs the
// events. A hook after each event counts presses in play and runs the checks, keeping the first
// failure, which is asserted once the game has ended. The state outlives the games, so what one
// leaves behind reaches the next.
struct SoakSettings {
    int pokCount, limitTime, kind, width, height;
    bool sounds;
    int interruptAtMs; // 0: the game runs to its end
};

// The key storms draw from the same generator, so adding, removing or reordering a pick changes
// this game and those after it.
SoakSettings RandomSettings(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SoakSettings s{};
    s.pokCount = pick(4, 12);
    s.limitTime = pick(10, 20);
    s.kind = pick(0, 6);
    // One game in five on a playfield too small for the moles to keep their distance.
    const bool tiny = pick(0, 4) == 0;
    s.width = tiny ? pick(1, 120) : pick(200, 2600);
    s.height = tiny ? pick(1, 120) : pick(150, 1500);
    s.sounds = pick(0, 1) == 1;
    // One game in four is interrupted; the time starts at 1 because 0 means no interrupt.
    s.interruptAtMs = pick(0, 3) == 0 ? pick(1, 30000) : 0;
    return s;
}

// Every record of the game's slots stands in the queue exactly once.
bool QueueHoldsEachRecordOnce(GameState& s) {
    // The right count with every slot found leaves no room for a double: with four moles, a queue
    // of A, B, C, C passes here but fails below on D.
    if (s.AppearQueue.Count() != s.PokCount) {
        return false;
    }
    std::set<const TPokopon*> seen;
    for (int k = 0; k < s.PokCount; ++k) {
        seen.insert(s.AppearQueue.Items(k));
    }
    for (int i = 0; i < s.PokCount; ++i) {
        if (!seen.contains(&s.Slot(i))) {
            return false;
        }
    }
    return true;
}

bool ShownCharactersComeFromTheSet(GameState& s) {
    // Slots past PokCount are looked at too, so text left there by a game with more moles must
    // also fit the current set.
    for (int i = 0; i < SlotCount; ++i) {
        const std::string& t = s.Slot(i).Text;
        if (t.empty()) {
            continue;
        }
        bool inSet = false;
        for (int k = 0; k < s.CharCount; ++k) {
            inSet = inSet || KeyTable[static_cast<std::size_t>(k)] == t;
        }
        if (!inSet) {
            return false;
        }
    }
    return true;
}

int GamesToPlay() {
    const char* games = std::getenv("POKOPON_SOAK_GAMES");
    // Text that is not a number reads as 0 and is raised to one game, as is a negative count.
    return games != nullptr ? std::max(1, std::atoi(games)) : 1000;
}

TEST(Soak, ManyRandomGamesKeepTheInvariants) {
    std::mt19937 rng(20261222);
    GameState state; // one state for the whole run, as in the program
    const int games = GamesToPlay();
    for (int game = 0; game < games; ++game) {
        const SoakSettings set = RandomSettings(rng);
        OffscreenWindow window(state, set.width, set.height);
        window.ItemIndex = set.kind;
        window.SakebiChecked = set.sounds;
        state.PokCount = set.pokCount;
        state.LimitTime = set.limitTime;
        state.CharCount = CharCountFor(set.kind, state.CharCount);
        state.Rng.Seed(static_cast<std::uint32_t>(game));
        SimulatedClock clock(state, window.Ops());

        // Key storms: bursts of random keys, matching or not, all through the game.
        std::uniform_int_distribution<int> anyKey(0, 0xFF);
        for (std::int64_t t = 0; t < 90000; t += std::uniform_int_distribution<int>(50, 3000)(rng)) {
            const int burst = std::uniform_int_distribution<int>(1, 30)(rng);
            for (int k = 0; k < burst; ++k) {
                // Keys of a burst are 7 ms apart, so 30 of them span 203 ms, while the next burst
                // may start after 50 ms: bursts can overlap, and presses are not queued in time
                // order.
                clock.PressAt(t + k * 7, static_cast<unsigned>(anyKey(rng)));
            }
        }

        int pressesInPlay = 0;
        std::int64_t keysBefore = 0;
        int phaseBefore = PhaseIdle;
        std::string failure;
        const std::int64_t interruptAt = set.interruptAtMs;
        clock.AfterEvent = [&](SimulatedClock& c) {
            // The phase before the event decides, since the press itself may change it. One is
            // added per event, which is right only while an event delivers at most one key.
            if (c.KeysDelivered != keysBefore && phaseBefore == PhasePlay) {
                ++pressesInPlay;
            }
            keysBefore = c.KeysDelivered;
            if (interruptAt != 0 && c.Now() >= interruptAt && window.Of(Control::TimePanel).Visible) {
                InterruptGame(state, c.Ops());
            }
            phaseBefore = state.Phase;
            if (failure.empty() && !QueueHoldsEachRecordOnce(state)) {
                failure = "queue lost or doubled a record";
            }
            if (failure.empty() && !ShownCharactersComeFromTheSet(state)) {
                failure = "a character outside the chosen set";
            }
            // The press count starts at zero for each game, so the last game's points and misses
            // must be cleared by the first event.
            if (failure.empty() && state.Points + state.MissTouches != pressesInPlay) {
                failure = "points and misses do not add up to the presses in play";
            }
        };
        const bool ended = clock.PlayGame(5 * 60 * 1000);
        ASSERT_TRUE(ended) << "game " << game << " still running after five simulated minutes";
        ASSERT_TRUE(failure.empty()) << "game " << game << ": " << failure << " (" << set.pokCount
                                     << " moles, " << set.width << "x" << set.height << ", set " << set.kind
                                     << ")";
        ASSERT_EQ(state.Phase, PhaseIdle);
    }
}

} // namespace
} // namespace pokopon::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt picks its platform plugin when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
