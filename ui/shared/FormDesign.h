#pragma once

#include "FormCommands.h"

#include "core/KeyTable.h"
#include "platform/FontSpec.h"
#include "platform/TColor.h"
#include "platform/TRect.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace pokopon {

// The window as it was designed, for every platform's form to create: the form itself, its
// controls in creation order and its menu. Places and font sizes are pixels at 96 dots per inch;
// a platform on another text size scales them.

// A system colour: 0x80000000 plus the index Windows gives that colour, as the form resource names
// it; every other colour is 0x00BBGGRR.
inline constexpr TColor SystemColorFlag = 0x80000000;
inline constexpr TColor ButtonFaceColor = SystemColorFlag | 15; // COLOR_BTNFACE
inline constexpr TColor WindowTextColor = SystemColorFlag | 8;  // COLOR_WINDOWTEXT
constexpr bool IsSystemColor(TColor color) {
    return (color & SystemColorFlag) != 0;
}
constexpr int SystemColorIndex(TColor color) {
    return static_cast<int>(color & 0xFFu);
}

inline constexpr TColor MaroonColor = 0x000080;
inline constexpr TColor TealColor = 0x808000;
inline constexpr TColor OliveColor = 0x008080;
inline constexpr TColor YellowColor = 0x00FFFF;
inline constexpr TColor AquaColor = 0xFFFF00;
inline constexpr TColor TimePanelColor = 0x0000AE;

enum class ControlKind { Image, Panel, Label, Edit, RadioGroup, Button, CheckBox };

// Where a control sits: on the form or on one of the three panels that hold controls.
enum class DesignParent { Form, KokubanS, KokubanE, SetteiPanel };

// The panel as the rules know it.
constexpr Control ControlOf(DesignParent parent) {
    switch (parent) {
    case DesignParent::KokubanS:
        return Control::KokubanS;
    case DesignParent::KokubanE:
        return Control::KokubanE;
    case DesignParent::SetteiPanel:
    case DesignParent::Form:
        break;
    }
    return Control::SetteiPanel;
}

// The name of the panel; empty for the form.
constexpr std::string_view NameOf(DesignParent parent) {
    switch (parent) {
    case DesignParent::KokubanS:
        return "KokubanS";
    case DesignParent::KokubanE:
        return "KokubanE";
    case DesignParent::SetteiPanel:
        return "SetteiPanel";
    case DesignParent::Form:
        break;
    }
    return "";
}

struct DesignPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const DesignPlace&, const DesignPlace&) = default;
};

enum class HorizontalAlign { Left, Centre };

struct TextLayout {
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    bool VerticalCentre = false;
    bool WordWrap = false;
};

// A font as the design names it, constant data; the platform's FontSpec where a control is made.
struct DesignFont {
    std::string_view Family;
    int PixelSize = 12;
    bool Bold = false;

    operator FontSpec() const { return {std::string(Family), PixelSize, Bold}; } // NOLINT: as the platforms take it
};

struct ControlDesign {
    // The control's id on the page and its object name on Qt, which the tests find it by; the
    // windows and the rules tell the controls apart by Role.
    std::string_view Name;
    DesignRole Role;
    ControlKind Kind;
    DesignParent Parent;
    DesignPlace Place;
    bool Visible;
    // None: the control shows its parent's colour.
    std::optional<TColor> Color;
    DesignFont Font;
    TColor FontColor;
    TextLayout Layout;
    // The place in the settings panel's keyboard order; none for a control that takes no focus.
    std::optional<int> TabOrder;
    // For a label, the control beside it that it names, which a screen reader gives its text.
    DesignRole LabelFor;
    std::string_view Caption;
};

struct FormDesign {
    std::string_view Caption;
    DesignPlace Place;
    TColor Color;
    DesignFont Font;
};

struct MenuDesign {
    Menu Item;
    std::string_view Name;
    std::string_view Caption;
    // As the window is made, before the first show.
    bool Enabled;
    // Whether it can be chosen while a game runs, and while the settings panel is open (MenuStates.h).
    bool InGame;
    bool WithSettings;
};

[[nodiscard]] const FormDesign& Form1Design();

// Every control, parents before the controls they hold; later controls lie above earlier ones
// where they overlap, so the settings panel covers the boards.
[[nodiscard]] std::span<const ControlDesign> ControlDesigns();

template <class Role>
concept RoleOfARow = std::is_same_v<Role, Control> || std::is_same_v<Role, Button> || std::is_same_v<Role, Edit> ||
                     std::is_same_v<Role, Choice> || std::is_same_v<Role, Image>;

// The place in ControlDesigns of the row that is `role`.
template <RoleOfARow Role> [[nodiscard]] std::size_t IndexOf(Role role) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (const Role* held = std::get_if<Role>(&designs[i].Role); held != nullptr && *held == role) {
            return i;
        }
    }
    throw std::out_of_range("the form's design has no row for this control");
}
template <RoleOfARow Role> [[nodiscard]] const ControlDesign& DesignOf(Role role) {
    return ControlDesigns()[IndexOf(role)];
}

// The controls that take the focus, in the keyboard's order (their TabOrder).
[[nodiscard]] std::vector<const ControlDesign*> KeyboardOrder();

// The colour a control shows: its own, else its parent's, else the form's.
[[nodiscard]] TColor ShownColor(const ControlDesign& control);

// The items of the menu bar, left to right, each at its Menu's place; they have no submenus.
inline constexpr std::array<MenuDesign, MenuCount> MenuDesigns = {{
    // item, name, caption, enabled as made, in a game, with the settings panel open
    {Menu::SetteiMenu, "SetteiMenu", "設定(&C)", true, false, false},
    {Menu::StartMenu, "StartMenu", "開始(&S)", true, false, false},
    {Menu::QuitMenu, "QuitMenu", "終了(&Q)", true, false, false},
}};
constexpr const MenuDesign& DesignOf(Menu menu) {
    return MenuDesigns[static_cast<std::size_t>(menu)];
}

// The letter after a caption's &, upper case; none where it has no mnemonic.
constexpr char MnemonicOf(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size()) {
        return 0;
    }
    const char c = caption[at + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// RadioGroup1's items are the character sets', and it shows the first at design time.
inline constexpr int RadioGroup1ItemCount = static_cast<int>(CharacterSets.size());
inline constexpr int RadioGroup1DesignIndex = 0;
constexpr std::string_view RadioGroup1Item(int index) {
    return CharacterSets[static_cast<std::size_t>(index)].ItemText;
}

// The settings panel's button whose mnemonic is `letter`, if one is: while the panel is shown, Alt
// with it presses that button, though a greyed menu item has the same letter.
inline std::optional<Button> ButtonOfMnemonic(char letter) {
    for (int button = 0; button < ButtonCount; ++button) {
        if (letter != 0 && MnemonicOf(DesignOf(static_cast<Button>(button)).Caption) == letter) {
            return static_cast<Button>(button);
        }
    }
    return std::nullopt;
}

// Where item `index` of a radio group of `groupSize` sits inside the group, for a platform that
// places the items itself: one column below the caption, the height left shared evenly among the
// items, the remainder split above and below them. `textHeight` is the height of a line of the
// group's font.
[[nodiscard]] TRect RadioItemPlace(int index, int itemCount, TSize groupSize, int textHeight);

} // namespace pokopon
