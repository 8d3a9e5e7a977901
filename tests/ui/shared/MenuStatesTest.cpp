// The rule of the menu items' states: for the game's phase and the settings panel, and the rows of
// the design it reads.
#include "ui/shared/MenuStates.h"

#include <gtest/gtest.h>

namespace pokopon {
namespace {

TEST(MenuStates, EveryItemIsEnabledOnlyOutsideAGameWithTheSettingsClosed) {
    const struct {
        MenuContext now;
        bool enabled;
    } cases[] = {
        {{.InGame = false, .SettingsShown = false}, true},
        {{.InGame = true, .SettingsShown = false}, false},
        {{.InGame = false, .SettingsShown = true}, false},
        {{.InGame = true, .SettingsShown = true}, false},
    };
    for (const MenuDesign& item : MenuDesigns) {
        for (const auto& c : cases) {
            EXPECT_EQ(MenuEnabled(item, c.now), c.enabled)
                << item.Name << " in a game " << c.now.InGame << ", settings shown " << c.now.SettingsShown;
        }
    }
}

// An item's row says where it stays enabled: a pause item, say, that a game leaves enabled.
TEST(MenuStates, AnItemsRowCanKeepItEnabledInAGameOrWithTheSettings) {
    const struct {
        bool inGame;
        bool withSettings;
        MenuContext now;
        bool enabled;
    } cases[] = {
        {true, false, {.InGame = true, .SettingsShown = false}, true},
        {true, false, {.InGame = true, .SettingsShown = true}, false},
        {false, true, {.InGame = false, .SettingsShown = true}, true},
        {false, true, {.InGame = true, .SettingsShown = true}, false},
        {true, true, {.InGame = true, .SettingsShown = true}, true},
    };
    for (const auto& c : cases) {
        const MenuDesign item{Menu::StartMenu, "PauseMenu", "一時停止(&P)", true, c.inGame, c.withSettings};
        EXPECT_EQ(MenuEnabled(item, c.now), c.enabled)
            << "row " << c.inGame << c.withSettings << ", now " << c.now.InGame << c.now.SettingsShown;
    }
}

// The window is made as the rule has it before the first show.
TEST(MenuStates, EachItemIsMadeAsTheRuleHasItForTheIdleForm) {
    for (const MenuDesign& item : MenuDesigns) {
        EXPECT_EQ(item.Enabled, MenuEnabled(item, {})) << item.Name;
    }
}

} // namespace
} // namespace pokopon
