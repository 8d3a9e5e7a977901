#pragma once

#include "core/ControlOps.h"

#include <variant>

namespace pokopon {

// What the player commands, and the other controls that a window reaches, by what they are for;
// each is one row of the form's design (FormDesign.h), where its caption, mnemonic and first
// state are. A window maps its native ids to these once, where it makes its controls. The names
// are the design's: Settei (設定) settings, Sakebi (叫び) the squeak, Pok (ぽこ) the moles.

// The menu bar's items, left to right.
enum class Menu {
    SetteiMenu,
    StartMenu,
    QuitMenu,
};
inline constexpr int MenuCount = static_cast<int>(Menu::QuitMenu) + 1;

// The settings panel's buttons.
enum class Button {
    SetteiButton,
    CancelButton,
};
inline constexpr int ButtonCount = static_cast<int>(Button::CancelButton) + 1;

// The settings panel's edits: the number of moles and the seconds of a round.
enum class Edit {
    PokCountEdit,
    LimitTimeEdit,
};
inline constexpr int EditCount = static_cast<int>(Edit::LimitTimeEdit) + 1;

// The settings panel's choices that are read when they matter (SettingsOps): the character set and
// whether the moles squeak.
enum class Choice {
    RadioGroup1,
    SakebiCheckBox,
};

// The pictures: GrImage the field as drawn, TempImage one cell's scratch, DispImage the field shown.
enum class Image {
    GrImage,
    TempImage,
    DispImage,
};

// What a design row is to the window and the rules; none for a label that only tells the player.
using DesignRole = std::variant<std::monostate, Control, Button, Edit, Choice, Image>;

} // namespace pokopon
