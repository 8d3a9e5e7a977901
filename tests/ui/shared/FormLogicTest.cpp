// The window's rules, once for every platform: FormLogic driven as a form forwards its events,
// against controls that are plain values. The timers run on simulated time.
#include "ui/shared/FormLogic.h"
#include "simulation/KeyFor.h"
#include "tests/platform/PixelFixtures.h"
#include "tests/support/FakeControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pokopon::testing {
namespace {

// The seed callback returns this constant instead of a clock value, so the random draws are the
// same in every run.
constexpr std::uint32_t ClockSeed = 1234567;
constexpr TColor Back = BackColorValue;

// A control's top left corner, compared and printed as one value so that a failure shows both
// coordinates.
struct Place {
    int Left = 0;
    int Top = 0;
    friend bool operator==(const Place&, const Place&) = default;
    friend void PrintTo(const Place& p, std::ostream* os) { *os << "(" << p.Left << "," << p.Top << ")"; }
};

// Right and Bottom are exclusive. An area without width or height gives 0, which the resize test
// relies on when the field does not grow on a side.
int PixelsOtherThan(const Bitmap& bitmap, const TRect& area, TColor colour) {
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            count += bitmap.Pixel(x, y) != colour ? 1 : 0;
        }
    }
    return count;
}

// The box of the pixels of `area` other than the background; empty where there are none.
TRect InkBox(const Bitmap& bitmap, const TRect& area) {
    const TRect inside = area.Intersected(bitmap.ClientRect());
    TRect box;
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        for (int x = inside.Left; x < inside.Right; ++x) {
            if (bitmap.Pixel(x, y) != Back) {
                box = box.United({x, y, x + 1, y + 1});
            }
        }
    }
    return box;
}

// How many pixels other than the background lie outside all of `areas`.
int InkOutside(const Bitmap& bitmap, const std::vector<TRect>& areas) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool inside =
                std::any_of(areas.begin(), areas.end(), [&](const TRect& r) { return r.Contains(x, y); });
            count += !inside && bitmap.Pixel(x, y) != Back ? 1 : 0;
        }
    }
    return count;
}

// Public, so that the tables' steps can drive it.
class FormFixture : public ::testing::Test {
  public:
    FakeControls ui;
    int seedReads = 0;
    FormLogic form{ui, ui, ui, [this] {
                       ++seedReads;
                       return ClockSeed;
                   }};
    GameState& s = form.State();

    [[nodiscard]] Place PlaceOf(Control c) const { return {ui.Of(c).Left, ui.Of(c).Top}; }
    [[nodiscard]] bool Shown(Control c) const { return ui.Of(c).Visible; }
    [[nodiscard]] std::size_t Mark() const { return ui.Calls.size(); }
    // Whether the window was let close.
    bool Close() {
        bool closed = false;
        form.FormClose([&] { closed = true; });
        return closed;
    }
    [[nodiscard]] std::vector<std::string> CallsSince(std::size_t mark) const {
        return {ui.Calls.begin() + static_cast<std::ptrdiff_t>(mark), ui.Calls.end()};
    }

    void Type(const std::string& count, const std::string& time) {
        ui.TextOf(Edit::PokCountEdit) = count;
        ui.TextOf(Edit::LimitTimeEdit) = time;
    }
    // Opens the panel, types an entry, chooses a character set and confirms.
    void Enter(const std::string& count, const std::string& time, int item) {
        form.MenuClick(Menu::SetteiMenu);
        Type(count, time);
        ui.ItemIndexValue = item;
        form.ButtonClick(Button::SetteiButton);
        ASSERT_FALSE(Shown(Control::SetteiPanel)) << "entry " << count << "/" << time << " was refused";
    }

    // Delivers timer expiries as the form's timers would fire them, until `done` holds, the
    // timers stop or `limitMs` of simulated time have passed; `after` runs after every expiry.
    bool RunUntil(const std::function<bool()>& done, const std::function<void()>& after = {},
                  std::int64_t limitMs = 5 * 60 * 1000) {
        // When the condition already holds, no expiry is delivered and `after` does not run.
        if (done()) {
            return true;
        }
        // The limit counts from the present simulated time, so one test can run the clock several
        // times in a row.
        ui.RunTimersUntil(ui.NowMs + limitMs, [&](TimerId timer) {
            if (timer == TimerId::Timer1) {
                form.Timer1Timer();
            } else {
                form.Timer2Timer();
            }
            // Runs before `done` is asked, so it also sees the state left by the last expiry.
            if (after) {
                after();
            }
            // Ends the run right after the expiry that fulfilled the condition, with no further
            // tick to change the state under test.
            return !done();
        });
        // Asked again, because the run may also have ended by the limit or with no timer left.
        return done();
    }
    // A condition that never holds turns the search into plain passing of time, which still ends
    // early when the timers stop.
    void RunFor(std::int64_t ms) {
        RunUntil([] { return false; }, {}, ms);
    }

    // The window as first shown, with four moles for ten seconds so that a game is short.
    void ShowForAShortGame() {
        form.FormShow({1000, 700});
        Enter("4", "10", 4);
    }
};

// ---- FormShow ---------------------------------------------------------------------------------

using FormShowTest = FormFixture;

TEST_F(FormShowTest, LaysOutA1000By700ClientAreaAndShowsTheEmptyPlayfieldWithTheStartBoard) {
    form.FormShow({1000, 700});

    EXPECT_EQ(PlaceOf(Control::SetteiPanel), (Place{284, 96}));
    EXPECT_EQ(PlaceOf(Control::KokubanS), (Place{284, 164}));
    EXPECT_EQ(PlaceOf(Control::KokubanE), (Place{284, 164}));
    EXPECT_EQ(PlaceOf(Control::IntroPanel), (Place{252, 630}));
    EXPECT_EQ(s.MarginX, 100);
    EXPECT_EQ(s.MarginY, 70);

    EXPECT_EQ(ui.TextOf(Edit::PokCountEdit), "8");
    EXPECT_EQ(ui.TextOf(Edit::LimitTimeEdit), "30");
    EXPECT_EQ(ui.ItemIndexValue, 4);

    EXPECT_TRUE(Shown(Control::KokubanS));
    EXPECT_FALSE(Shown(Control::KokubanE));
    EXPECT_FALSE(Shown(Control::SetteiPanel)) << "shown at design time, hidden by the first show";
    EXPECT_FALSE(Shown(Control::IntroPanel)) << "shown at design time, hidden by the first show";
    EXPECT_FALSE(Shown(Control::TimePanel));
    EXPECT_TRUE(ui.MenusEnabled());

    const Playfield& field = form.Field();
    ASSERT_EQ(field.FieldWidth(), 1000);
    ASSERT_EQ(field.FieldHeight(), 700);
    EXPECT_EQ(PixelsOtherThan(field.GrImage(), {0, 0, 1000, 700}, Back), 0);
    EXPECT_EQ(PixelsOtherThan(field.DispImage(), {0, 0, 1000, 700}, Back), 0);
    // Presented: the window is told to paint the whole field.
    ASSERT_FALSE(ui.Repainted.empty());
    TRect painted;
    for (const TRegion& r : ui.Repainted) {
        painted = painted.United(r.Bounds());
    }
    EXPECT_EQ(painted, (TRect{0, 0, 1000, 700}));
    for (const auto& [x, y] : {std::pair{0, 0}, {999, 0}, {0, 699}, {999, 699}, {500, 350}}) {
        EXPECT_TRUE(ui.Repainted.back().Contains(x, y)) << x << "," << y;
    }

    EXPECT_EQ(seedReads, 1);
    RandomSource seeded;
    seeded.Seed(ClockSeed);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.Random(1 << 30), seeded.Random(1 << 30)) << "draw " << i;
    }
    EXPECT_GE(ui.FocusRequests, 1) << "keys go to the window, not to an edit of the hidden panel";
    EXPECT_TRUE(ui.Errors.empty());
}

struct LayoutCase {
    const char* name;
    ControlSize area;
    Place settei, board, intro;
    int marginX, marginY;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in the Test base a second
// time beside the one in FormFixture.
class FormShowLayout : public FormFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Halves truncate, and so do the products with 0.8 × 0.5, 0.9 and 0.1, toward zero: a field
// smaller than the settings panel puts it above the top by less than flooring would.
TEST_P(FormShowLayout, CentresOnFortyPercentOfTheHeightTruncatingTowardZero) {
    const LayoutCase& c = GetParam();
    form.FormShow(c.area);
    EXPECT_EQ(form.Field().FieldWidth(), c.area.Width);
    EXPECT_EQ(form.Field().FieldHeight(), c.area.Height);
    EXPECT_EQ(PlaceOf(Control::SetteiPanel), c.settei);
    EXPECT_EQ(PlaceOf(Control::KokubanS), c.board);
    EXPECT_EQ(PlaceOf(Control::KokubanE), c.board);
    EXPECT_EQ(PlaceOf(Control::IntroPanel), c.intro);
    EXPECT_EQ(s.MarginX, c.marginX);
    EXPECT_EQ(s.MarginY, c.marginY);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FormShowLayout,
    ::testing::Values(
        LayoutCase{"client_1000x700", {1000, 700}, {284, 96}, {284, 164}, {252, 630}, 100, 70},
        // 279.6 - 184, 279.6 - 116, 629.1, 99.9 and 69.9
        LayoutCase{"client_999x699", {999, 699}, {283, 95}, {283, 163}, {251, 629}, 99, 69},
        // 80.4 - 184 = -103.6 and 80.4 - 116 = -35.6
        LayoutCase{"client_301x201_below_the_panels", {301, 201}, {-66, -103}, {-66, -35}, {-98, 180}, 30, 20},
        LayoutCase{"client_1921x1017", {1921, 1017}, {744, 222}, {744, 290}, {712, 915}, 192, 101}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(FormShowTest, ADoubleClickOnTheBannerBeforeAnyGameDoesNothing) {
    form.FormShow({1000, 700});
    const std::size_t mark = Mark();
    form.TimePanelDblClick();
    // The log says more than the phase does, which would be idle after an interrupt as well.
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{});
    EXPECT_EQ(s.Phase, PhaseIdle);
}

// ---- the settings panel -----------------------------------------------------------------------

using SettingsTest = FormFixture;

TEST_F(SettingsTest, OpeningDisablesTheMenusAndShowsTheEditsAsTheyAre) {
    form.FormShow({1000, 700});
    Enter("6", "45", 2);
    // Whatever the edits hold is what the panel shows: opening it does not write them.
    ui.TextOf(Edit::PokCountEdit) = "left as it was";
    const std::size_t mark = Mark();
    form.MenuClick(Menu::SetteiMenu);
    EXPECT_TRUE(ui.MenusDisabled());
    EXPECT_TRUE(Shown(Control::SetteiPanel));
    EXPECT_EQ(ui.CountOf("SetEditText", mark), 0u);
    EXPECT_EQ(ui.CountOf("SetItemIndex", mark), 0u);
    EXPECT_EQ(ui.TextOf(Edit::PokCountEdit), "left as it was");
}

TEST_F(SettingsTest, CancelRestoresTheEditsAndTheChoiceAndTouchesNoSetting) {
    form.FormShow({1000, 700});
    Enter("6", "45", 2);
    form.MenuClick(Menu::SetteiMenu);
    Type("11", "59");
    ui.ItemIndexValue = 6;
    const int focusBefore = ui.FocusRequests;
    form.ButtonClick(Button::CancelButton);

    EXPECT_EQ(ui.TextOf(Edit::PokCountEdit), "6");
    EXPECT_EQ(ui.TextOf(Edit::LimitTimeEdit), "45");
    EXPECT_EQ(ui.ItemIndexValue, 2);
    EXPECT_FALSE(Shown(Control::SetteiPanel));
    EXPECT_TRUE(ui.MenusEnabled());
    EXPECT_GT(ui.FocusRequests, focusBefore) << "keys come back to the window";
    EXPECT_EQ(s.PokCount, 6);
    EXPECT_EQ(s.LimitTime, 45);
    EXPECT_EQ(s.CharCount, 11);
    EXPECT_TRUE(ui.Errors.empty());
}

// One entry and its outcome. `timeRead` is separate from `accepted` because a time can be read and
// still be refused. Rejected rows carry zeros in the last two fields, which are not compared.
struct EntryCase {
    const char* name;
    const char* count;
    const char* time;
    bool accepted;
    bool timeRead;
    int pokCount, limitTime; // when accepted
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// Each entry is made with the squeak box checked and unchecked.
using EntryParam = std::tuple<EntryCase, bool>;

class SettingsEntry : public FormFixture, public ::testing::WithParamInterface<EntryParam> {};

TEST_P(SettingsEntry, TakesCountsFrom4To12AndTimesFrom10To60AndElseRestoresBothEdits) {
    const auto& [c, squeak] = GetParam();
    form.FormShow({1000, 700});
    Enter("6", "45", 2); // the values the rejected entries return to
    ui.Sakebi = squeak;
    form.MenuClick(Menu::SetteiMenu);
    Type(c.count, c.time);
    ui.ItemIndexValue = 5;
    const std::size_t mark = Mark();
    const int focusBefore = ui.FocusRequests;
    form.ButtonClick(Button::SetteiButton);

    EXPECT_TRUE(ui.Errors.empty());
    EXPECT_EQ(ui.CountOf("EditText(LimitTimeEdit)", mark), c.timeRead ? 1u : 0u);
    EXPECT_EQ(ui.ItemIndexValue, 5) << "neither outcome touches the choice";
    if (c.accepted) {
        EXPECT_EQ(s.PokCount, c.pokCount);
        EXPECT_EQ(s.LimitTime, c.limitTime);
        EXPECT_EQ(s.CharCount, 26);
        EXPECT_FALSE(Shown(Control::SetteiPanel));
        EXPECT_TRUE(ui.MenusEnabled());
        EXPECT_GT(ui.FocusRequests, focusBefore);
        EXPECT_TRUE(ui.Beeps.empty());
    } else {
        EXPECT_EQ(ui.TextOf(Edit::PokCountEdit), "6");
        EXPECT_EQ(ui.TextOf(Edit::LimitTimeEdit), "45");
        EXPECT_EQ(s.PokCount, 6);
        EXPECT_EQ(s.LimitTime, 45);
        EXPECT_EQ(s.CharCount, 11);
        EXPECT_TRUE(Shown(Control::SetteiPanel));
        EXPECT_TRUE(ui.MenusDisabled());
        const std::vector<std::pair<int, int>> beeps =
            squeak ? std::vector{std::pair{800, 100}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(ui.Beeps, beeps);
    }
}

// Combine pairs each of the nine rows with both states of the squeak box, which makes eighteen
// tests.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsEntry,
    ::testing::Combine(
        ::testing::Values(EntryCase{"count_3_rejected", "3", "30", false, false, 0, 0},
                          EntryCase{"count_13_rejected", "13", "30", false, false, 0, 0},
                          EntryCase{"time_9_rejected", "8", "9", false, true, 0, 0},
                          EntryCase{"time_61_rejected", "8", "61", false, true, 0, 0},
                          EntryCase{"count_4_time_10_accepted", "4", "10", true, true, 4, 10},
                          EntryCase{"count_12_time_60_accepted", "12", "60", true, true, 12, 60},
                          // The count fails first, so the time that is no number is never read.
                          EntryCase{"count_3_time_abc_rejected_unread", "3", "abc", false, false, 0, 0},
                          // Read as the platform reads integers: blanks, a sign and hexadecimal.
                          EntryCase{"count_blank_plus5_time_hex1E_accepted", "  +5", "$1E", true, true, 5,
                                    30},
                          EntryCase{"count_hex0A_time_minus0_rejected", "0x0A", "-0", false, true, 0, 0}),
        ::testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the names of the two squeak states apart; GoogleTest requires unique
        // names within a suite.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_squeak_on" : "_squeak_off");
    });

// `shown` is the complete text of the error box, with the faulty entry quoted as it was typed.
struct ConversionCase {
    const char* name;
    const char* count;
    const char* time;
    const char* shown;
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsConversionError : public FormFixture, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(SettingsConversionError, ShowsTheErrorBoxAndChangesNothingAndTheNextTryStillWorks) {
    const ConversionCase& c = GetParam();
    form.FormShow({1000, 700});
    ui.Sakebi = true; // so that a beep would be heard
    form.MenuClick(Menu::SetteiMenu);
    Type(c.count, c.time);
    const std::size_t mark = Mark();
    form.ButtonClick(Button::SetteiButton);

    EXPECT_EQ(ui.Errors, std::vector<std::string>{c.shown});
    for (const std::string& call : CallsSince(mark)) {
        EXPECT_TRUE(call.starts_with("EditText(") || call.starts_with("ShowError(")) << call;
    }
    EXPECT_EQ(ui.TextOf(Edit::PokCountEdit), c.count);
    EXPECT_EQ(ui.TextOf(Edit::LimitTimeEdit), c.time);
    EXPECT_EQ(s.PokCount, 8);
    EXPECT_EQ(s.LimitTime, 30);
    EXPECT_TRUE(Shown(Control::SetteiPanel));
    EXPECT_TRUE(ui.MenusDisabled());

    Type("5", "20");
    form.ButtonClick(Button::SetteiButton);
    EXPECT_EQ(ui.Errors.size(), 1u);
    EXPECT_EQ(s.PokCount, 5);
    EXPECT_EQ(s.LimitTime, 20);
    EXPECT_FALSE(Shown(Control::SetteiPanel));
}

// Only the last row gets past the count, so there the box quotes the time.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsConversionError,
    ::testing::Values(
        ConversionCase{"count_letters", "abc", "30", "'abc' は整数ではありません."},
        ConversionCase{"count_empty", "", "30", "'' は整数ではありません."},
        ConversionCase{"count_trailing_blank", "8 ", "30", "'8 ' は整数ではありません."},
        ConversionCase{"count_full_width_digit", "８", "30", "'８' は整数ではありません."},
        ConversionCase{"count_beyond_32_bits", "99999999999", "30", "'99999999999' は整数ではありません."},
        ConversionCase{"count_exponent", "1e1", "30", "'1e1' は整数ではありません."},
        ConversionCase{"count_two_signs", "--5", "30", "'--5' は整数ではありません."},
        ConversionCase{"time_letters_after_a_valid_count", "8", "30秒", "'30秒' は整数ではありません."}),
    [](const auto& info) { return std::string(info.param.name); });

// An item, the character count it gives and the first timer's interval in play. The interval falls
// by 4 for each item, from 46 at item 0 to 30 at item 4, and stays at 30 from there. Numbers
// outside 0 to 6 leave the count as it was and play at 30.
struct CharacterSetCase {
    const char* name;
    int item;
    int charCount;
    int playInterval; // taken at the next start
    friend void PrintTo(const CharacterSetCase& c, std::ostream* os) { *os << c.name; }
};

class ConfirmedCharacterSet : public FormFixture, public ::testing::WithParamInterface<CharacterSetCase> {};

TEST_P(ConfirmedCharacterSet, SetsTheCharacterCountAtOnceAndThePlayClockAtTheNextStart) {
    const CharacterSetCase& c = GetParam();
    form.FormShow({1000, 700});
    s.CharCount = 99; // no item gives it, so that any write shows
    Enter("8", "30", c.item);
    EXPECT_EQ(s.CharCount, c.charCount);
    EXPECT_EQ(s.PlayInterval, 0);
    form.MenuClick(Menu::StartMenu);
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhasePlay; }));
    RunFor(200);
    EXPECT_EQ(ui.Interval(TimerId::Timer1), c.playInterval);
    EXPECT_EQ(ui.Interval(TimerId::Timer2), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfirmedCharacterSet,
    ::testing::Values(CharacterSetCase{"item_0", 0, 4, 46}, CharacterSetCase{"item_1", 1, 7, 42},
                      CharacterSetCase{"item_2", 2, 11, 38}, CharacterSetCase{"item_3", 3, 15, 34},
                      CharacterSetCase{"item_4", 4, 21, 30}, CharacterSetCase{"item_5", 5, 26, 30},
                      CharacterSetCase{"item_6", 6, 36, 30},
                      CharacterSetCase{"no_item_keeps_the_count", -1, 99, 30},
                      CharacterSetCase{"item_7_keeps_the_count", 7, 99, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- games, the interrupt and the menus -------------------------------------------------------

using GameTest = FormFixture;

TEST_F(GameTest, MenusStayDisabledThroughAGameAndComeBackWithTheResults) {
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    EXPECT_TRUE(ui.MenusDisabled());
    EXPECT_EQ(ui.Interval(TimerId::Timer1), 30);
    EXPECT_FALSE(Shown(Control::KokubanS));

    int enabledDuringGame = 0;
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseIdle; },
                         [&] { enabledDuringGame += s.Phase != PhaseIdle && ui.MenusEnabled() ? 1 : 0; }));
    EXPECT_EQ(enabledDuringGame, 0);
    EXPECT_TRUE(ui.MenusEnabled());
    EXPECT_TRUE(Shown(Control::KokubanE));
    EXPECT_EQ(ui.Of(Control::TimePanel).Caption, "終わっちゃったよん。");
    EXPECT_EQ(ui.Of(Control::SeisekiData).Caption, "0ポイント");
    EXPECT_EQ(ui.Of(Control::MisstouchData).Caption, "0回");
    EXPECT_FALSE(ui.TimersRunning());
    EXPECT_TRUE(ui.Errors.empty());

    // The game is over: the banner is still up, but a double click on it does nothing.
    ASSERT_TRUE(Shown(Control::TimePanel));
    const std::size_t mark = Mark();
    form.TimePanelDblClick();
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{});
    EXPECT_TRUE(Shown(Control::KokubanE));
}

// `reached` describes the moment of the interrupt as a condition on controls and state, so the
// table does not depend on how many expiries lead there.
struct InterruptCase {
    const char* name;
    std::function<bool(const FakeControls&, const GameState&)> reached;
    friend void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }
};

class Interrupt : public FormFixture, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(Interrupt, StopsTheGameWhereItStandsAndGivesTheMenusBack) {
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    ASSERT_TRUE(RunUntil([&] { return GetParam().reached(ui, s); }));
    ASSERT_TRUE(Shown(Control::TimePanel)) << "only a banner that is up can be double-clicked";
    const int points = s.Points;

    form.TimePanelDblClick();
    EXPECT_EQ(s.Phase, PhaseIdle);
    EXPECT_EQ(ui.Of(Control::TimePanel).Caption, "中断しちゃった。");
    EXPECT_EQ(ui.Interval(TimerId::Timer1), 0);
    EXPECT_EQ(ui.Interval(TimerId::Timer2), 0);
    EXPECT_TRUE(s.ReloadTime);
    EXPECT_TRUE(ui.MenusEnabled());
    EXPECT_FALSE(Shown(Control::KokubanE)) << "an interrupted game shows no results";
    EXPECT_EQ(s.Points, points);

    // The moles freeze: nothing more happens.
    const std::size_t mark = Mark();
    RunFor(5000);
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{});

    // The next game counts down from its full length again.
    form.MenuClick(Menu::StartMenu);
    ASSERT_TRUE(RunUntil([&] { return ui.Of(Control::TimePanel).Caption != "残り時間 = 10 秒"; }));
    EXPECT_EQ(ui.Of(Control::TimePanel).Caption, "残り時間 = 9 秒");
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Interrupt,
                         ::testing::Values(InterruptCase{"when_the_banner_comes_up",
                                                         [](const FakeControls& ui, const GameState&) {
                                                             // The earliest moment at which a double click on the
                                                             // banner is possible.
                                                             return ui.Of(Control::TimePanel).Visible;
                                                         }},
                                           InterruptCase{"three_seconds_into_play",
                                                         [](const FakeControls&, const GameState& s) {
                                                             // A game of ten seconds with seven left has played
                                                             // for three.
                                                             return s.Phase == PhasePlay && s.RestTime == 7;
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, KeysReachTheGameOnlyInPlay) {
    ShowForAShortGame();
    const std::size_t idleMark = Mark();
    form.FormKeyDown('F');
    EXPECT_EQ(CallsSince(idleMark), std::vector<std::string>{});

    form.MenuClick(Menu::StartMenu);
    int shown = -1;
    ASSERT_TRUE(RunUntil([&] {
        for (int i = 0; s.Phase == PhasePlay && i < s.PokCount; ++i) {
            if (!s.Slot(i).Text.empty()) {
                shown = i;
                return true;
            }
        }
        return false;
    }));
    const std::size_t mark = Mark();
    form.FormKeyDown(static_cast<std::uint16_t>(KeyFor(s.Slot(shown).Text)));
    EXPECT_EQ(s.Points, 1);
    EXPECT_GT(ui.CountOf("RepaintPlayfield", mark), 0u) << "the whacked mole is erased on the screen";
    form.FormKeyDown(' ');
    EXPECT_EQ(s.MissTouches, 1);
}

// ---- quit and close ---------------------------------------------------------------------------

struct AnswerCase {
    const char* name;
    bool yes;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

// The rows and the naming function serve both the quit suite and the close suite, so both are
// asked with yes and with no.
const auto Answers = ::testing::Values(AnswerCase{"yes", true}, AnswerCase{"no", false});
const auto AnswerName = [](const auto& info) { return std::string(info.param.name); };

class QuitMenu : public FormFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Yes ends the process without closing the window, so the close confirmation never comes.
TEST_P(QuitMenu, AsksOnceAndEndsTheProcessOnYes) {
    form.FormShow({1000, 700});
    ui.Answers.push_back(GetParam().yes);
    const std::size_t mark = Mark();
    form.MenuClick(Menu::QuitMenu);
    std::vector<std::string> expected{"AskYesNo(お知らせ,終わっちゃっていいの？)"};
    if (GetParam().yes) {
        expected.emplace_back("Quit()");
    }
    EXPECT_EQ(CallsSince(mark), expected);
    EXPECT_EQ(ui.Exited, GetParam().yes);
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, QuitMenu, Answers, AnswerName);

class FormClose : public FormFixture, public ::testing::WithParamInterface<AnswerCase> {};

// The game is not paused while the question is open, and either answer leaves it as it was.
TEST_P(FormClose, AsksDuringAGameAndAnswersWhetherTheWindowMayClose) {
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    RunFor(1000);
    const int phase = s.Phase;
    ui.Answers.push_back(GetParam().yes);
    const std::size_t mark = Mark();

    EXPECT_EQ(Close(), GetParam().yes);
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"AskYesNo(お知らせ,本当に終わっちゃっていいの？)"});
    EXPECT_EQ(s.Phase, phase);
    EXPECT_EQ(ui.Interval(TimerId::Timer1), 30);
    EXPECT_TRUE(ui.MenusDisabled());
    EXPECT_FALSE(ui.Exited);

    const std::size_t goesOn = Mark();
    RunFor(500);
    EXPECT_GT(ui.CountOf("RepaintPlayfield", goesOn), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, FormClose, Answers, AnswerName);

// ---- failures inside handlers -----------------------------------------------------------------

struct FailureCase {
    const char* name;
    std::function<void(FormFixture&)> before;
    const char* failingCall;
    std::function<void(FormFixture&)> handler;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class HandlerFailure : public FormFixture, public ::testing::WithParamInterface<FailureCase> {};

// A failure stops at the handler: the error box shows it, and the window goes on.
TEST_P(HandlerFailure, IsShownInTheErrorBoxAndTheSameHandlerWorksNextTime) {
    const FailureCase& c = GetParam();
    // An empty std::function throws when it is called, so a row without preparation is skipped
    // here.
    if (c.before) {
        c.before(*this);
    }
    // Set only after the preparation, so that the failure meets the handler under test and not the
    // steps leading up to it.
    ui.FailOn = c.failingCall;
    ASSERT_NO_THROW(c.handler(*this));
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"broken control."});

    ui.FailOn.clear();
    const std::size_t mark = Mark();
    // The same handler runs again with nothing broken. It has to reach the call that failed
    // before, which shows that the first failure left no state behind that makes it stop early.
    c.handler(*this);
    EXPECT_EQ(ui.Errors.size(), 1u);
    EXPECT_GT(ui.CountOf(c.failingCall, mark), 0u) << "the handler got as far as the call again";
}

// A plain function, so that the table can use it both as a preparation and as the handler under
// test.
void Show(FormFixture& f) {
    f.form.FormShow({1000, 700});
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandlerFailure,
    ::testing::Values(FailureCase{"form_show_measuring_a_panel", {}, "SizeOf", Show},
                      FailureCase{"settings_menu_reading_the_choice", Show, "CharacterSetIndex",
                                  [](FormFixture& f) { f.form.MenuClick(Menu::SetteiMenu); }},
                      FailureCase{"timer1_painting_the_field",
                                  [](FormFixture& f) {
                                      Show(f);
                                      f.form.MenuClick(Menu::StartMenu);
                                  },
                                  "RepaintPlayfield", [](FormFixture& f) { f.form.Timer1Timer(); }},
                      FailureCase{"settings_button_beeping",
                                  [](FormFixture& f) {
                                      Show(f);
                                      f.ui.Sakebi = true;
                                      f.form.MenuClick(Menu::SetteiMenu);
                                      f.ui.TextOf(Edit::PokCountEdit) = "3";
                                  },
                                  "Beep", [](FormFixture& f) { f.form.ButtonClick(Button::SetteiButton); }},
                      FailureCase{"quit_menu_asking", Show, "AskYesNo",
                                  [](FormFixture& f) { f.form.MenuClick(Menu::QuitMenu); }}),
    [](const auto& info) { return std::string(info.param.name); });

using Failures = FormFixture;

// A handler that fails before it has shown the panel or started the game leaves every item
// enabled, as the form is: the player can try again.
TEST_F(Failures, AHandlerThatFailsHalfWayLeavesTheMenusAsTheFormIs) {
    form.FormShow({1000, 700});
    ui.FailOn = "CharacterSetIndex";
    for (const Menu item : {Menu::SetteiMenu, Menu::StartMenu}) {
        form.MenuClick(item);
        EXPECT_FALSE(Shown(Control::SetteiPanel));
        EXPECT_EQ(s.Phase, PhaseIdle);
        EXPECT_TRUE(ui.MenusEnabled()) << NameOf(item);
    }
    EXPECT_EQ(ui.Errors.size(), 2u);
}

using MenuItems = FormFixture;

// Each item is set on its own, and only when its state changes.
TEST_F(MenuItems, AreSetOneByOneOnlyWhenTheyChange) {
    form.FormShow({1000, 700});
    EXPECT_EQ(ui.CountOf("SetMenuEnabled"), 0u) << "the form is made as the first show has it";
    std::size_t mark = Mark();
    form.MenuClick(Menu::SetteiMenu);
    EXPECT_EQ(ui.CountOf("SetMenuEnabled(", mark), 3u);
    EXPECT_EQ(ui.CountOf("SetMenuEnabled(StartMenu,0)", mark), 1u);
    mark = Mark();
    form.Timer1Timer();
    EXPECT_EQ(ui.CountOf("SetMenuEnabled", mark), 0u);
    form.ButtonClick(Button::CancelButton);
    EXPECT_EQ(ui.CountOf("SetMenuEnabled(QuitMenu,1)", mark), 1u);
    EXPECT_TRUE(ui.MenusEnabled());
}

TEST_F(Failures, AFailingCloseQuestionKeepsTheWindowOpen) {
    form.FormShow({1000, 700});
    ui.FailOn = "AskYesNo";
    ui.Answers.push_back(true);
    EXPECT_FALSE(Close());
    EXPECT_EQ(ui.Errors, std::vector<std::string>{"broken control."});
}

TEST_F(Failures, AVeryLongErrorIsShortenedInTheMiddleToFitTheScreen) {
    form.FormShow({1000, 700});
    ui.FailMessage = "begin" + std::string(2000, '-') + "end";
    ui.FailOn = "CharacterSetIndex";
    form.MenuClick(Menu::SetteiMenu);
    ASSERT_EQ(ui.Errors.size(), 1u);
    const std::string& shown = ui.Errors[0];
    EXPECT_LT(shown.size(), 1000u);
    EXPECT_TRUE(shown.starts_with("begin")) << shown;
    EXPECT_TRUE(shown.ends_with("end.")) << shown;
    EXPECT_NE(shown.find("…"), std::string::npos);
}

// ---- a client area that changes after the first show ------------------------------------------

struct ResizeCase {
    const char* name;
    ControlSize area;
    friend void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }
};

class ClientAreaResized : public FormFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ClientAreaResized, KeepsThePictureGainsBackgroundAndLeavesTheGameAlone) {
    const ControlSize area = GetParam().area;
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    // Four moles greeting on a row at 80 % of the height.
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseOpening; }));
    const TRect kept{0, 0, std::min(1000, area.Width), std::min(700, area.Height)};
    const PixelGrid before = Snapshot(form.Field().DispImage(), kept);
    ASSERT_GT(PixelsOtherThan(form.Field().DispImage(), kept, Back), 0) << "a picture to keep";
    const int marginX = s.MarginX;
    const std::size_t mark = Mark();

    form.ClientAreaResized(area);
    EXPECT_EQ(form.Field().FieldWidth(), area.Width);
    EXPECT_EQ(form.Field().FieldHeight(), area.Height);
    EXPECT_EQ(Snapshot(form.Field().DispImage(), kept), before);
    const Bitmap& shown = form.Field().DispImage();
    const Bitmap& drawn = form.Field().GrImage();
    for (const TRect gained :
         {TRect{kept.Right, 0, area.Width, area.Height}, TRect{0, kept.Bottom, area.Width, area.Height}}) {
        EXPECT_EQ(PixelsOtherThan(shown, gained, Back), 0);
        EXPECT_EQ(PixelsOtherThan(drawn, gained, Back), 0);
    }
    ASSERT_FALSE(ui.Repainted.empty());
    EXPECT_EQ(ui.Repainted.back().Bounds(), (TRect{0, 0, area.Width, area.Height}));
    // A board that would be cut off is placed again; nothing else is done to the window.
    for (const std::string& call : CallsSince(mark)) {
        EXPECT_TRUE(call.starts_with("RepaintPlayfield(") || call.starts_with("SizeOf(") ||
                    call.starts_with("Move("))
            << "the game does not react: " << call;
    }
    EXPECT_EQ(s.MarginX, marginX);
    EXPECT_EQ(ui.Interval(TimerId::Timer1), 30);

    // The game goes on at the new size, to its end.
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseIdle; }));
    EXPECT_TRUE(Shown(Control::KokubanE));
    EXPECT_TRUE(ui.Errors.empty());
}

// Growing, shrinking and a mix of both, so that each side of the field is gained in one row and
// lost in another.
INSTANTIATE_TEST_SUITE_P(Table, ClientAreaResized,
                         ::testing::Values(ResizeCase{"grow_1200x800", {1200, 800}},
                                           ResizeCase{"shrink_800x600_cutting_the_last_mole", {800, 600}},
                                           ResizeCase{"wider_and_shorter_1300x580", {1300, 580}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char* name;
    ControlSize shown, resized;
    // Where the settings panel, the boards and the intro panel stand afterwards.
    Place settei, board, intro;
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class BoardsAfterAResize : public FormFixture, public ::testing::WithParamInterface<ReplaceCase> {};

// Where the client area would cut a board or panel off, all four are placed by the first show's
// formulas for the new size; where each still fits, they stay. The margins stay either way.
TEST_P(BoardsAfterAResize, StandWhereTheyWereUnlessTheyWouldNoLongerFit) {
    const ReplaceCase& c = GetParam();
    form.FormShow(c.shown);
    form.MenuClick(Menu::SetteiMenu);
    form.ButtonClick(Button::CancelButton);
    const Place margins{s.MarginX, s.MarginY};
    form.ClientAreaResized(c.resized);
    EXPECT_EQ(PlaceOf(Control::SetteiPanel), c.settei);
    EXPECT_EQ(PlaceOf(Control::KokubanS), c.board);
    EXPECT_EQ(PlaceOf(Control::KokubanE), c.board);
    EXPECT_EQ(PlaceOf(Control::IntroPanel), c.intro);
    EXPECT_EQ((Place{s.MarginX, s.MarginY}), margins);
    EXPECT_TRUE(Shown(Control::KokubanS));
    EXPECT_FALSE(Shown(Control::KokubanE));
    EXPECT_FALSE(Shown(Control::SetteiPanel));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, BoardsAfterAResize,
    ::testing::Values(
        // A tiling desktop puts a second window beside the game: the board at 744 would end at 1177.
        ReplaceCase{"tiled_beside_another_window", {1916, 1035}, {956, 1035}, {262, 230}, {262, 298}, {230, 931}},
        // The intro panel at 630 would lie below the field.
        ReplaceCase{"shorter_than_the_intro_panel", {1000, 700}, {1000, 600}, {284, 56}, {284, 124}, {252, 540}},
        ReplaceCase{"grown", {1000, 700}, {1200, 800}, {284, 96}, {284, 164}, {252, 630}},
        // Back to the whole width after the tiling: every board fits where it stands.
        ReplaceCase{"untiled", {956, 1035}, {1916, 1035}, {262, 230}, {262, 298}, {230, 931}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- a change of the display's scale ------------------------------------------------------------

struct RescaleCase {
    const char* name;
    // The phase it comes in; PhaseIdle after `played` games.
    int phase;
    bool played;
    // How long into the phase, in simulated time: long enough for moles to be drawn.
    std::int64_t intoMs;
    friend void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleChanged : public FormFixture, public ::testing::WithParamInterface<RescaleCase> {};

// The scale doubles and the client area, in the form's units, halves, as when a Wayland output's
// scale goes from 1 to 2: every mole and the greeting row stand where they stood on the screen,
// the field is drawn again at the new pixels, each mole twice the pixels it was each way and
// nothing beside them, the boards and margins are a first show's for the new area, the window
// repaints all of it, and the game goes on at the same clock and with the same random numbers to
// its results.
TEST_P(ScaleChanged, InEveryPhaseIsTakenAsAFirstShowAtThatScaleAndTheGameGoesOn) {
    const RescaleCase& c = GetParam();
    // A height whose 40 % is no whole number: a product that rounds to one would truncate by the
    // precision of the machine's floating point.
    form.FormShow({1000, 702});
    Enter("4", "10", 4);
    if (c.played) {
        form.MenuClick(Menu::StartMenu);
        ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseIdle; }));
    }
    if (c.phase != PhaseIdle) {
        form.MenuClick(Menu::StartMenu);
        ASSERT_TRUE(RunUntil([&] { return s.Phase == c.phase; }));
        RunFor(c.intoMs);
        ASSERT_EQ(s.Phase, c.phase);
    }
    const Bitmap& shown = form.Field().DispImage();
    // All that a mole draws lies in its cell and the letter box below it, EraseCell's area: at a
    // place in units, on a display of `unit` pixels to the unit.
    const auto cellOf = [&](Place at, int unit) {
        const int left = at.Left - s.CellCenterX;
        const int top = at.Top - s.CellCenterY;
        return TRect{unit * left, unit * top, unit * (left + CellWidth), unit * (top + 41)};
    };
    std::vector<Place> places;
    std::vector<TRect> inkBefore;
    const int moles = s.Pokopons[0] ? s.PokCount : 0; // made by the first start
    for (int i = 0; i < moles; ++i) {
        places.push_back({s.Slot(i).X, s.Slot(i).Y});
        inkBefore.push_back(InkBox(shown, cellOf(places[i], 1)));
    }
    const Place row{s.RowLeft, s.RowTop};
    const std::uint64_t draws = s.Rng.Draws();
    const int interval1 = ui.Interval(TimerId::Timer1);
    const int interval2 = ui.Interval(TimerId::Timer2);
    const bool resultsShown = Shown(Control::KokubanE);
    const std::size_t repaints = ui.Repainted.size();

    form.ScaleChanged({500, 351}, Scale(192));
    EXPECT_EQ(form.Field().FieldScale(), Scale(192));
    ASSERT_EQ(form.Field().FieldWidth(), 500);
    ASSERT_EQ(form.Field().FieldHeight(), 351);
    ASSERT_EQ(shown.Width(), 1000);
    ASSERT_EQ(shown.Height(), 702);
    std::vector<TRect> cells;
    for (int i = 0; i < moles; ++i) {
        const Place half{(places[i].Left + 1) / 2, (places[i].Top + 1) / 2};
        EXPECT_EQ((Place{s.Slot(i).X, s.Slot(i).Y}), half) << "mole " << i;
        cells.push_back(cellOf(half, 2));
        // Each side as far again from the mole's point on the screen, to a unit at the new scale: a
        // letter's face, hinted at each size, need not be twice as tall to the pixel.
        const TRect was = inkBefore[static_cast<std::size_t>(i)];
        const TRect is = InkBox(shown, cells.back());
        if (was.IsEmpty()) {
            EXPECT_TRUE(is.IsEmpty()) << "mole " << i;
            continue;
        }
        const int x = 2 * half.Left;
        const int y = 2 * half.Top;
        const TRect want{x + 2 * (was.Left - places[i].Left), y + 2 * (was.Top - places[i].Top),
                         x + 2 * (was.Right - places[i].Left), y + 2 * (was.Bottom - places[i].Top)};
        for (const auto& [got, wanted] :
             {std::pair{is.Left, want.Left}, std::pair{is.Top, want.Top}, std::pair{is.Right, want.Right},
              std::pair{is.Bottom, want.Bottom}}) {
            EXPECT_LE(std::abs(got - wanted), 2) << "mole " << i << ": ink at " << is.Left << "," << is.Top
                                                 << "-" << is.Right << "," << is.Bottom << ", twice its "
                                                 << "first size at " << want.Left << "," << want.Top << "-"
                                                 << want.Right << "," << want.Bottom;
        }
    }
    EXPECT_EQ(InkOutside(shown, cells), 0) << "nothing is drawn but the moles";
    EXPECT_TRUE(SamePixels(shown, form.Field().GrImage()));
    EXPECT_EQ((Place{s.RowLeft, s.RowTop}), (Place{(row.Left + 1) / 2, (row.Top + 1) / 2}));
    EXPECT_EQ(PlaceOf(Control::SetteiPanel), (Place{34, -43}));
    EXPECT_EQ(PlaceOf(Control::KokubanS), (Place{34, 24}));
    EXPECT_EQ(PlaceOf(Control::KokubanE), (Place{34, 24}));
    EXPECT_EQ(PlaceOf(Control::IntroPanel), (Place{2, 315}));
    if (c.played || c.phase != PhaseIdle) {
        EXPECT_EQ(PlaceOf(Control::TimePanel), (Place{250 - ui.Of(Control::TimePanel).Size.Width / 2, 0}));
    }
    EXPECT_EQ((Place{s.MarginX, s.MarginY}), (Place{50, 35}));
    EXPECT_EQ(Shown(Control::KokubanE), resultsShown);
    ASSERT_GT(ui.Repainted.size(), repaints);
    EXPECT_EQ(ui.Repainted.back().Bounds(), (TRect{0, 0, 1000, 702}));
    EXPECT_EQ(s.Rng.Draws(), draws);
    EXPECT_EQ(s.Phase, c.phase);
    EXPECT_EQ(ui.Interval(TimerId::Timer1), interval1);
    EXPECT_EQ(ui.Interval(TimerId::Timer2), interval2);

    if (c.phase != PhaseIdle) {
        ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseIdle; }));
        EXPECT_TRUE(Shown(Control::KokubanE));
    }
    // The next game's sprites are painted at the new scale.
    form.MenuClick(Menu::StartMenu);
    EXPECT_EQ(form.Field().PokImageList().At(0).Width(), Scale(192).Px(CellWidth));
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleChanged,
                         ::testing::Values(RescaleCase{"before_any_game", PhaseIdle, false, 0},
                                           RescaleCase{"greeting", PhaseGreeting, false, 1500},
                                           RescaleCase{"opening", PhaseOpening, false, 0},
                                           RescaleCase{"sweep", PhaseSweep, false, 0},
                                           RescaleCase{"play", PhasePlay, false, 3000},
                                           RescaleCase{"on_the_results_board", PhaseIdle, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MonitorCase {
    const char* name;
    bool inPlay;
    friend void PrintTo(const MonitorCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleChangedOnAnotherMonitor : public FormFixture, public ::testing::WithParamInterface<MonitorCase> {};

// The window's 1000 by 700 pixels at 96 dpi go to a monitor of 144: 666 by 466 units there, the
// moles' places going with them, to the nearest unit.
TEST_P(ScaleChangedOnAnotherMonitor, PlacesTheControlsAsAFirstShowAtThatScaleAndTheGameGoesOn) {
    ShowForAShortGame();
    if (GetParam().inPlay) {
        form.MenuClick(Menu::StartMenu);
        ASSERT_TRUE(RunUntil([&] { return s.Phase == PhasePlay && s.RestTime < 9; }));
    }
    const int phase = s.Phase;
    const int rest = s.RestTime;
    const int interval = ui.Interval(TimerId::Timer1);
    const std::vector<std::pair<int, int>> moles = [&] {
        std::vector<std::pair<int, int>> at;
        for (int i = 0; GetParam().inPlay && i < s.PokCount; ++i) {
            at.emplace_back(static_cast<int>(std::lround(s.Slot(i).X * 666.0 / 1000)),
                            static_cast<int>(std::lround(s.Slot(i).Y * 466.0 / 700)));
        }
        return at;
    }();

    form.ScaleChanged({666, 466}, Scale(144));
    FakeControls started;
    FormLogic startedThere{started, started, started, [] { return ClockSeed; }};
    startedThere.FormShow({666, 466}, Scale(144));
    for (const Control c :
         {Control::SetteiPanel, Control::KokubanS, Control::KokubanE, Control::IntroPanel}) {
        EXPECT_EQ(PlaceOf(c), (Place{started.Of(c).Left, started.Of(c).Top})) << NameOf(c);
    }
    if (GetParam().inPlay) {
        EXPECT_EQ(PlaceOf(Control::TimePanel),
                  (Place{666 / 2 - ui.Of(Control::TimePanel).Size.Width / 2, 0}));
    }
    EXPECT_EQ(form.Field().GrImage().Width(), 999);
    EXPECT_EQ(form.Field().GrImage().Height(), 699);
    EXPECT_EQ(Shown(Control::KokubanS), !GetParam().inPlay);
    EXPECT_EQ(s.Phase, phase);
    EXPECT_EQ(s.RestTime, rest);
    EXPECT_EQ(ui.Interval(TimerId::Timer1), interval);
    for (std::size_t i = 0; i < moles.size(); ++i) {
        EXPECT_EQ(std::pair(s.Slot(static_cast<int>(i)).X, s.Slot(static_cast<int>(i)).Y), moles[i]);
    }
    ASSERT_FALSE(ui.Repainted.empty());
    EXPECT_EQ(ui.Repainted.back().Bounds(), (TRect{0, 0, 999, 699}));

    if (!GetParam().inPlay) {
        form.MenuClick(Menu::StartMenu);
    }
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhaseIdle; }));
    EXPECT_TRUE(Shown(Control::KokubanE));
    EXPECT_GT(PixelsOtherThan(form.Field().DispImage(), {0, 0, 999, 699}, Back), 0);
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ScaleChangedOnAnotherMonitor,
                         ::testing::Values(MonitorCase{"on_the_start_board", false},
                                           MonitorCase{"during_a_round", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- events that wait, and answers that come later ---------------------------------------------

using HeldEvents = FormFixture;

// Where a tone does not block (a page), the window handles nothing until it has ended, as a
// desktop's blocked thread would: the expiries that fell due come once, then the keys in order.
TEST_F(HeldEvents, TicksWaitWhileATonePlaysAndComeOnceWhenItEnds) {
    ShowForAShortGame();
    ui.Sakebi = true;
    ui.TonesBlock = false;
    form.MenuClick(Menu::StartMenu);
    ASSERT_TRUE(RunUntil([&] { return !ui.Beeps.empty(); }));
    ASSERT_EQ(ui.Beeps.size(), 2u) << "the first mole's squeak is two tones";
    const int frame = s.Slot(0).Frame;
    const std::size_t mark = Mark();

    RunFor(300);
    EXPECT_EQ(s.Slot(0).Frame, frame) << "no tick ran while the tones played";
    EXPECT_EQ(ui.CountOf("SetCaption", mark), 0u);
    form.ToneEnded();
    EXPECT_EQ(s.Slot(0).Frame, frame) << "the second tone still plays";
    form.ToneEnded();
    EXPECT_EQ(s.Slot(0).Frame, frame + 1) << "ten expiries fell due; the tick runs once";
    RunFor(30);
    EXPECT_EQ(s.Slot(0).Frame, frame + 2);
}

TEST_F(HeldEvents, KeysWaitWhileTheWhackPlaysAndEachCountsAfterIt) {
    ShowForAShortGame();
    ui.Sakebi = true;
    form.MenuClick(Menu::StartMenu);
    const auto shownSlot = [&] {
        for (int i = 0; i < s.PokCount; ++i) {
            if (!s.Slot(i).Text.empty()) {
                return i;
            }
        }
        return -1;
    };
    ASSERT_TRUE(RunUntil([&] { return s.Phase == PhasePlay && shownSlot() >= 0; }));
    ui.TonesBlock = false;
    const std::size_t tonesBefore = ui.Beeps.size();
    form.FormKeyDown(static_cast<std::uint16_t>(KeyFor(s.Slot(shownSlot()).Text)));
    ASSERT_EQ(s.Points, 1);
    ASSERT_EQ(ui.Beeps.size(), tonesBefore + 2);

    form.FormKeyDown('1');
    form.FormKeyDown('1');
    EXPECT_EQ(s.MissTouches, 0) << "no key counts while the whack plays";
    form.ToneEnded();
    form.ToneEnded();
    EXPECT_EQ(s.MissTouches, 2) << "each key that waited counts once";
}

// A box goes on delivering the timers while it is open; the handler that opened it is not entered
// again from inside it, and what fell due runs when it has returned.
TEST_F(HeldEvents, AHandlerIsNotEnteredAgainFromInsideItsOwnBox) {
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    RunFor(100);
    ui.FailOn = "SetCaption";
    std::size_t errorsInside = 0;
    ui.WhileBoxOpen = [&] {
        form.Timer1Timer();
        errorsInside = ui.Errors.size();
    };
    form.Timer1Timer();
    EXPECT_EQ(errorsInside, 1u) << "the tick inside the tick's error box did not run";
    EXPECT_EQ(ui.Errors.size(), 2u) << "it ran once the box had closed";
}

TEST_F(HeldEvents, TheGameGoesOnInsideTheCloseBox) {
    ShowForAShortGame();
    form.MenuClick(Menu::StartMenu);
    RunFor(1000);
    std::size_t drawnInside = 0;
    ui.WhileBoxOpen = [&] {
        const std::size_t mark = Mark();
        RunFor(500);
        drawnInside = ui.CountOf("RepaintPlayfield", mark);
    };
    EXPECT_FALSE(Close());
    EXPECT_GT(drawnInside, 0u);
}

struct LaterAnswerCase {
    const char* name;
    bool quit; // the quit menu's question, else the close box's
    bool yes;
    friend void PrintTo(const LaterAnswerCase& c, std::ostream* os) { *os << c.name; }
};

class AnsweredLater : public FormFixture, public ::testing::WithParamInterface<LaterAnswerCase> {};

// A page's box answers after the handler has returned: the game runs on meanwhile, and the
// answer then does what the desktop's would have done.
TEST_P(AnsweredLater, TheGameRunsOnUntilTheAnswerWhichThenTakesEffect) {
    const LaterAnswerCase& c = GetParam();
    form.FormShow({1000, 700});
    form.MenuClick(Menu::StartMenu);
    ui.AnswerLater = true;
    bool closed = false;
    if (c.quit) {
        form.MenuClick(Menu::QuitMenu);
    } else {
        form.FormClose([&] { closed = true; });
    }
    ASSERT_EQ(ui.Unanswered.size(), 1u);
    const std::size_t mark = Mark();
    RunFor(2000);
    EXPECT_GT(ui.CountOf("RepaintPlayfield", mark), 0u);
    EXPECT_FALSE(closed || ui.Exited);

    ui.Unanswered.front()(c.yes);
    EXPECT_EQ(closed, c.yes && !c.quit);
    EXPECT_EQ(ui.Exited, c.yes && c.quit);
    EXPECT_TRUE(ui.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, AnsweredLater,
                         ::testing::Values(LaterAnswerCase{"quit_yes", true, true},
                                           LaterAnswerCase{"quit_no", true, false},
                                           LaterAnswerCase{"close_yes", false, true},
                                           LaterAnswerCase{"close_no", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon::testing
