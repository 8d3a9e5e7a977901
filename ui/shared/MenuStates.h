#pragma once

#include "FormDesign.h"

namespace pokopon {

// What the menu items' states depend on.
struct MenuContext {
    // A game runs, from its start to its end or its interruption.
    bool InGame = false;
    bool SettingsShown = false;
};

// Whether the player can choose `item` now: outside a game with the settings panel closed always,
// else only where its design row lets it. Every window's item follows this, from the first show on.
constexpr bool MenuEnabled(const MenuDesign& item, MenuContext now) {
    return (!now.InGame || item.InGame) && (!now.SettingsShown || item.WithSettings);
}

} // namespace pokopon
