#include "FormParts.h"
#include "Unit3.h"

#include "PageHost.h"

#include "core/KeyTable.h"
#include "platform/web/VirtualKey.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/TypedText.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace pokopon;
using namespace pokopon::web;

namespace {

constexpr std::uint16_t TabKey = 0x09;

// The page's id of a control that takes the focus: the radio group's is its checked item's, which
// takes the focus in its place.
std::string FocusIdOf(const ControlDesign& design, int checkedItem) {
    return design.Kind == ControlKind::RadioGroup ? RadioItemId(std::max(checkedItem, 0)) : Text(design.Name);
}

} // namespace

const ControlDesign* TForm1::FocusedControl(int focus) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (focus < 0 || static_cast<std::size_t>(focus) >= designs.size() ||
        !designs[static_cast<std::size_t>(focus)].TabOrder) {
        return nullptr;
    }
    return &designs[static_cast<std::size_t>(focus)];
}

KeyFocus TForm1::FocusOf(int focus) {
    const ControlDesign* focused = FocusedControl(focus);
    if (focused == nullptr) {
        return KeyFocus::Window;
    }
    return focused->Kind == ControlKind::Button ? KeyFocus::Button : KeyFocus::OtherControl;
}

bool TForm1::KeyDown(std::string_view code, std::string_view key, bool shift, bool ctrl, bool alt,
                     int focus) {
    if (ended_) {
        return false;
    }
    // A key with no physical key (a soft keyboard's) is known by the character it types alone.
    const bool typedOnly = code.empty() && !key.empty() && FirstCharacter(key).size() == key.size();
    const KeyPress press{typedOnly ? static_cast<std::uint16_t>(KeyForCharacter(key))
                                   : VirtualKeyOf(code, key),
                         shift, ctrl, alt};
    switch (RouteKey(press, FocusOf(focus), InGame())) {
    case KeyRoute::Game:
        logic_.FormKeyDown(press.Key);
        // Outside a game the browser keeps its own shortcuts.
        return InGame();
    case KeyRoute::PressButton:
        ControlClick(static_cast<std::size_t>(focus));
        return true;
    case KeyRoute::Platform:
        break;
    }
    return PlatformKey(press, focus);
}

void TForm1::TextTyped(std::string_view text, bool composing) {
    if (ended_) {
        return;
    }
    for (const std::uint16_t key : KeysOfTypedText(text, composing)) {
        logic_.FormKeyDown(key);
    }
}

bool TForm1::PlatformKey(const KeyPress& press, int focus) {
    if (press.Key == TabKey && !press.Ctrl && !press.Alt) {
        // Tab stays on the page: among the panel's controls while it is shown, else on the window.
        if (panelShown_) {
            MoveFocus(focus, press.Shift);
        }
        return true;
    }
    const bool letter = (press.Key >= 'A' && press.Key <= 'Z') || (press.Key >= '0' && press.Key <= '9');
    return press.Alt && !press.Ctrl && letter && PressMnemonic(static_cast<char>(press.Key));
}

void TForm1::MoveFocus(int from, bool backwards) {
    const std::vector<const ControlDesign*> stops = KeyboardOrder();
    const auto at = std::find(stops.begin(), stops.end(), FocusedControl(from));
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = 0;
    if (at == stops.end()) {
        // From the window the panel is entered at its first control, or at its last going back.
        next = backwards ? count - 1 : 0;
    } else {
        next = ((at - stops.begin()) + (backwards ? count - 1 : 1)) % count;
    }
    pokopon_form_focus(FocusIdOf(*stops[static_cast<std::size_t>(next)], CharacterSetIndex()).c_str());
}

// The settings panel's buttons while it is shown, else the menu items while they are enabled: as
// the desktops have it, the panel's キャンセル(&C) and not the disabled 設定(&C).
bool TForm1::PressMnemonic(char letter) {
    if (panelShown_) {
        const std::optional<Button> button = ButtonOfMnemonic(letter);
        if (button) {
            ControlClick(IndexOf(*button));
        }
        return button.has_value();
    }
    for (const MenuDesign& menu : MenuDesigns) {
        if (menusEnabled_[static_cast<std::size_t>(menu.Item)] && MnemonicOf(menu.Caption) == letter) {
            MenuClick(static_cast<std::size_t>(menu.Item));
            return true;
        }
    }
    return false;
}
