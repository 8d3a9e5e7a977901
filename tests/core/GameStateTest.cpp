/*
 * Checks the parts of the game that need no window: the starting values of GameState, the table of
 * full-width characters, the size and pace of each character set, the list behind the appear queue
 * and the random source. The play tests build on these rules, above all on how Move shifts entries
 * and on Random giving 0 for an empty range.
 */
#include "core/GameState.h"
#include "core/KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pokopon {
namespace {

TEST(GameState, FirstRunSettingsAreEightMolesThirtySecondsAndTheRomajiSet) {
    GameState s;
    EXPECT_EQ(s.PokCount, 8);
    EXPECT_EQ(s.LimitTime, 30);
    EXPECT_EQ(s.CharCount, 21);
    EXPECT_EQ(s.Phase, PhaseIdle);
    EXPECT_TRUE(s.ReloadTime);
    EXPECT_EQ(s.IntroCount, -50);
    EXPECT_EQ(s.BackColor, 0x00DDFFDDu);
    EXPECT_EQ(s.CellCenterX, 22);
    EXPECT_EQ(s.CellCenterY, 24);
    EXPECT_EQ(PlayIntervalFor(4), 30);
    for (const auto& slot : s.Pokopons) {
        EXPECT_EQ(slot, nullptr) << "records are made by the first start";
    }
}

// The set drops duplicates, so a repeated entry in a table of 36 would bring its size below 26
// letters plus 10 digits. The loops then show that the key codes of A to Z and 0 to 9 all lead to
// an entry.
TEST(KeyTable, HoldsEachFullWidthLetterAndDigitOnce) {
    std::set<std::string_view> seen(KeyTable.begin(), KeyTable.end());
    EXPECT_EQ(seen.size(), 36u);
    for (unsigned key = 0x41; key <= 0x5A; ++key) {
        EXPECT_TRUE(seen.contains(FullWidthForKey(key))) << key;
    }
    for (unsigned key = 0x30; key <= 0x39; ++key) {
        EXPECT_TRUE(seen.contains(FullWidthForKey(key))) << key;
    }
}

TEST(KeyTable, OnlyMainLettersAndDigitsHaveAFullWidthForm) {
    EXPECT_EQ(FullWidthForKey(0x41), "Ａ");
    EXPECT_EQ(FullWidthForKey(0x5A), "Ｚ");
    EXPECT_EQ(FullWidthForKey(0x30), "０");
    EXPECT_EQ(FullWidthForKey(0x39), "９");
    // 0x2F, 0x3A, 0x40 and 0x5B are the neighbours of the two accepted ranges and catch a bound
    // that is off by one. 0x60 and 0x69 are keypad 0 and 9, which do not count as digits, and
    // 0xFFFF lies beyond any one-byte table.
    for (unsigned key : {0x00u, 0x2Fu, 0x3Au, 0x40u, 0x5Bu, 0x60u, 0x69u, 0x10u, 0x20u, 0xFFFFu}) {
        EXPECT_TRUE(FullWidthForKey(key).empty()) << key;
    }
}

// firstAndLast holds exactly two characters, the first of the table and the last one the set
// includes; the test reads both by index.
struct CharacterSetCase {
    int kind;
    int charCount;
    int playInterval;
    std::vector<std::string_view> firstAndLast;
};

std::ostream& operator<<(std::ostream& os, const CharacterSetCase& c) {
    return os << "set " << c.kind;
}

class CharacterSetTable : public ::testing::TestWithParam<CharacterSetCase> {};

TEST_P(CharacterSetTable, SelectsAPrefixOfTheTableAndAPace) {
    const auto& c = GetParam();
    // No row expects -7, so a known set that fell through to the fallback count would fail here.
    EXPECT_EQ(CharCountFor(c.kind, -7), c.charCount);
    EXPECT_EQ(PlayIntervalFor(c.kind), c.playInterval);
    // The set is the first charCount entries: for set 0 the count is 4, so entry 3, Ｊ, is its
    // last.
    EXPECT_EQ(KeyTable[static_cast<std::size_t>(c.charCount - 1)], c.firstAndLast[1]);
    EXPECT_EQ(KeyTable[0], c.firstAndLast[0]);
}

INSTANTIATE_TEST_SUITE_P(
    AllSets, CharacterSetTable,
    ::testing::Values(CharacterSetCase{0, 4, 46, {"Ｆ", "Ｊ"}}, CharacterSetCase{1, 7, 42, {"Ｆ", "Ｍ"}},
                      CharacterSetCase{2, 11, 38, {"Ｆ", "Ｕ"}}, CharacterSetCase{3, 15, 34, {"Ｆ", "Ｋ"}},
                      CharacterSetCase{4, 21, 30, {"Ｆ", "Ｚ"}}, CharacterSetCase{5, 26, 30, {"Ｆ", "Ｘ"}},
                      CharacterSetCase{6, 36, 30, {"Ｆ", "９"}}),
    [](const auto& info) { return "Set" + std::to_string(info.param.kind); });

// -1 and 7 lie just outside the known sets 0 to 6.
TEST(CharacterSetTable, AnUnknownChoiceKeepsTheCountAndPlaysAtThirtyMs) {
    EXPECT_EQ(CharCountFor(-1, 15), 15);
    EXPECT_EQ(CharCountFor(7, 15), 15);
    EXPECT_EQ(PlayIntervalFor(-1), 30);
    EXPECT_EQ(PlayIntervalFor(7), 30);
}

TEST(PokoponList, MoveTakesOutAndInsertsShiftingTheEntriesBetween) {
    TPokopon r[4];
    struct Case {
        int from, to;
        std::vector<int> order;
    };
    // The target index counts in the list after the entry is taken out. Moving 0 to 3 leaves 1 2 3
    // and puts 0 at the end; moving 1 to 2 leaves 0 2 3 and gives 0 2 1 3.
    for (const Case& c : {Case{0, 3, {1, 2, 3, 0}}, Case{3, 0, {3, 0, 1, 2}}, Case{1, 2, {0, 2, 1, 3}},
                          Case{2, 2, {0, 1, 2, 3}}}) {
        // Each case gets a fresh list, so one move does not build on the last. Entries are
        // compared by address, as the list holds pointers.
        PokoponList list;
        for (auto& rec : r) {
            list.Add(&rec);
        }
        list.Move(c.from, c.to);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(list.Items(i), &r[c.order[static_cast<std::size_t>(i)]])
                << c.from << "->" << c.to << " at " << i;
        }
    }
}

TEST(PokoponList, MoveOutsideTheListThrowsInsteadOfCorrupting) {
    TPokopon r;
    PokoponList list;
    list.Add(&r);
    // With one entry, index 1 is already past the end. The count checked afterwards shows that a
    // refused move has not taken the entry out first.
    EXPECT_THROW(list.Move(0, 1), std::out_of_range);
    EXPECT_THROW(list.Move(-1, 0), std::out_of_range);
    EXPECT_EQ(list.Count(), 1);
}

TEST(RandomSource, IsRepeatableForASeedAndZeroForAnEmptyRange) {
    RandomSource a, b;
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        const int v = a.Random(1000);
        EXPECT_EQ(v, b.Random(1000));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1000);
    }
    // A play field one pixel wide or high asks for such an empty range, as 0.8 of 1 is cut to 0.
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(1), 0);
}

} // namespace
} // namespace pokopon
