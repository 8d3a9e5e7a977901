// The menu bar of the game's window, made from the form's design.
#include "MadeForm.h"

#include "platform/win32/Utf16.h"
#include "ui/shared/FormDesign.h"

#include <set>
#include <string>
#include <string_view>

namespace pokopon {
namespace {

using MenuBar = MadeForm;

UINT ItemId(HMENU menu, std::string_view name) {
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        if (MenuDesigns[i].Name == name) {
            return GetMenuItemID(menu, static_cast<int>(i));
        }
    }
    ADD_FAILURE() << "no menu item " << name;
    return 0;
}

TEST_F(MenuBar, HasTheDesignsItemsInOrderWithTheirCaptionsAndNoSubmenus) {
    HMENU menu = GetMenu(form_->Handle());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(MenuDesigns.size()));
    std::set<UINT> commands;
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        SCOPED_TRACE(MenuDesigns[i].Name);
        const int position = static_cast<int>(i);
        wchar_t caption[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), caption, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(caption), Utf16(std::string(MenuDesigns[i].Caption)));
        EXPECT_EQ(GetSubMenu(menu, position), nullptr);
        const UINT command = GetMenuItemID(menu, position);
        EXPECT_NE(command, static_cast<UINT>(-1));
        EXPECT_TRUE(commands.insert(command).second) << "a command of another item";
    }
}

// Each item is greyed and enabled on its own, the others keeping their state.
TEST_F(MenuBar, EachItemIsGreyedAndEnabledOnItsOwn) {
    HMENU menu = GetMenu(form_->Handle());
    for (const MenuDesign& item : MenuDesigns) {
        for (const bool enabled : {false, true}) {
            form_->SetMenuEnabled(item.Item, enabled);
            for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
                const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
                const bool greyed = i == static_cast<std::size_t>(item.Item) && !enabled;
                EXPECT_EQ((state & MF_GRAYED) != 0, greyed)
                    << item.Name << " enabled " << enabled << ", item " << i;
            }
        }
    }
}

// The quit item asks first, in a box of its own: the game under Wine answers it.
TEST_F(MenuBar, EachItemsCommandRunsItsOwnHandler) {
    const struct {
        const char* item;
        bool menusGreyed;
        int timer1Interval;
    } cases[] = {
        {"SetteiMenu", true, 0}, // the settings panel opens; no game starts
        {"StartMenu", true, 30}, // a game starts, its show at 30 ms a tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Remake();
        HMENU menu = GetMenu(form_->Handle());
        SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(ItemId(menu, c.item), 0), 0);
        EXPECT_EQ((GetMenuState(menu, 0, MF_BYPOSITION) & MF_GRAYED) != 0, c.menusGreyed);
        EXPECT_EQ(form_->Clocks().Timer1Interval(), c.timer1Interval);
    }
}

} // namespace
} // namespace pokopon
