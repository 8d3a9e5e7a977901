#include "ui/shared/KeyRoute.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pokopon {
namespace {

constexpr std::uint16_t Tab = 0x09;
constexpr std::uint16_t Return = 0x0D;
constexpr std::uint16_t Space = 0x20;
constexpr std::uint16_t F4 = 0x73;
constexpr std::uint16_t F10 = 0x79;
constexpr std::uint16_t C = 'C';
constexpr std::uint16_t S = 'S';

struct RouteCase {
    const char* name;
    KeyPress key;
    KeyFocus focus;
    bool inGame;
    KeyRoute route;
    friend void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }
};

constexpr KeyPress Plain(std::uint16_t key) {
    return {key, false, false, false};
}
constexpr KeyPress WithShift(std::uint16_t key) {
    return {key, true, false, false};
}
constexpr KeyPress WithCtrl(std::uint16_t key) {
    return {key, false, true, false};
}
constexpr KeyPress WithAlt(std::uint16_t key) {
    return {key, false, false, true};
}

using enum KeyFocus;
using enum KeyRoute;

class RouteKeyTable : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteKeyTable, DecidesWhoTakesTheKey) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(RouteKey(c.key, c.focus, c.inGame), c.route);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RouteKeyTable,
    ::testing::Values(
        RouteCase{"letter_in_a_game", Plain(S), Window, true, Game},
        RouteCase{"letter_outside_a_game_still_reaches_the_rules", Plain(S), Window, false, Game},
        RouteCase{"shifted_letter_in_a_game", WithShift(S), Window, true, Game},
        RouteCase{"tab_moves_the_focus_in_a_game", Plain(Tab), Window, true, Platform},
        RouteCase{"shift_tab_moves_the_focus", WithShift(Tab), Window, false, Platform},
        RouteCase{"ctrl_tab_is_a_key_of_the_game", WithCtrl(Tab), Window, true, Game},
        RouteCase{"alt_letter_in_a_game_scores_and_opens_no_menu", WithAlt(S), Window, true, Game},
        RouteCase{"alt_letter_outside_a_game_opens_its_menu", WithAlt(S), Window, false, Platform},
        RouteCase{"alt_tab_in_a_game_is_the_players", WithAlt(Tab), Window, true, Game},
        RouteCase{"alt_f4_in_a_game_closes_after_its_question", WithAlt(F4), Window, true, Platform},
        RouteCase{"alt_f4_outside_a_game", WithAlt(F4), Window, false, Platform},
        RouteCase{"f4_alone_is_a_key_of_the_game", Plain(F4), Window, true, Game},
        RouteCase{"f10_in_a_game_is_the_players", Plain(F10), Window, true, Game},
        RouteCase{"enter_on_a_focused_button_presses_it", Plain(Return), Button, false, PressButton},
        RouteCase{"shift_enter_on_a_button_presses_it", WithShift(Return), Button, false, PressButton},
        RouteCase{"ctrl_enter_on_a_button_does_not", WithCtrl(Return), Button, false, Platform},
        RouteCase{"space_on_a_button_is_the_buttons_own", Plain(Space), Button, false, Platform},
        RouteCase{"alt_c_on_a_button_is_its_mnemonic", WithAlt(C), Button, false, Platform},
        RouteCase{"enter_in_an_edit_stays_in_it", Plain(Return), OtherControl, false, Platform},
        RouteCase{"a_letter_typed_into_an_edit", Plain(S), OtherControl, false, Platform},
        RouteCase{"tab_from_a_control", Plain(Tab), OtherControl, false, Platform},
        RouteCase{"enter_on_the_window_reaches_the_rules", Plain(Return), Window, true, Game}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
