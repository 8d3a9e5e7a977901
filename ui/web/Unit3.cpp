#include "Unit3.h"

#include "PageHost.h"

#include "core/KeyTable.h"
#include "drawing/LetterFont.h"
#include "platform/MessageBoxes.h"
#include "platform/Scale.h"
#include "platform/web/PageBoxes.h"
#include "platform/web/PageFonts.h"
#include "platform/web/PageSound.h"
#include "platform/web/VirtualKey.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormFit.h"
#include "ui/shared/TypedText.h"
#include "ui/shared/WrappedLines.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace pokopon;

namespace {

constexpr std::uint16_t TabKey = 0x09;

// A page cannot end itself: what it shows instead, with a way to play again.
constexpr const char* ClosedText = "ゲームを終了しました。";
constexpr const char* PlayAgainCaption = "もう一度あそぶ";

std::string Text(std::string_view text) {
    return std::string(text);
}

// The letter after the caption's &, upper case; none where it has no mnemonic.
char MnemonicOf(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size()) {
        return 0;
    }
    const char c = caption[at + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string RadioItemId(int index) {
    return "RadioItem" + std::to_string(index);
}

std::size_t IndexOf(std::string_view name) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    return static_cast<std::size_t>(&DesignOf(name) - designs.data());
}

// The settings panel's keyboard order: each control with a tab order, in that order; the radio
// group by its checked item, which takes the focus in its place.
std::vector<std::string> TabStops(int checkedItem) {
    std::vector<std::string> ids;
    for (const ControlDesign* design : KeyboardOrder()) {
        ids.push_back(design->Kind == ControlKind::RadioGroup ? RadioItemId(std::max(checkedItem, 0))
                                                              : Text(design->Name));
    }
    return ids;
}

} // namespace

std::uint32_t TForm1::PageSeed() {
    return pokopon_form_seed(pokopon::FormLogic::ClockSeed());
}

TForm1::TForm1() : FormClocks(logic_) {
    panelShown_ = DesignOf(NameOf(Control::SetteiPanel)).Visible;
    MakeControls();
    pokopon_form_start(CssFont(LetterFont(), LetterFont().PixelSize).c_str());
}

void TForm1::MakeControls() {
    pokopon_form_page();
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        pokopon_form_menu(static_cast<int>(i), Text(MenuDesigns[i].Name).c_str());
    }
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        pokopon_form_control(static_cast<int>(i), Text(designs[i].Name).c_str(), static_cast<int>(designs[i].Kind));
    }
}

// ---- events -----------------------------------------------------------------------------------

ControlSize TForm1::ClientArea() const {
    std::array<int, 2> size{};
    pokopon_form_client_size(size.data());
    return {size[0], size[1]};
}

void TForm1::Shown() {
    if (shown_ || ended_) {
        return;
    }
    shown_ = true;
    // The playfield fills the client area, as GrImage does.
    pokopon_form_move("DispImage", 0, 0);
    // A screen too small for the boards and panels shows the form smaller, by one factor kept from
    // now on: a later resize, a turned phone's too, lays it out as a desktop's resize does.
    std::array<int, 2> available{};
    pokopon_form_available(available.data());
    const double ratio = pokopon_form_pixel_ratio();
    const double factor = FitFactor({available[0], available[1]}, ratio);
    pokopon_form_zoom(factor);
    // The form's units are CSS pixels shown at the factor; the display has devicePixelRatio of its
    // pixels to each CSS pixel.
    logic_.FormShow(ClientArea(), Scale::FromRatio(ratio * factor));
}

void TForm1::Resized() {
    if (shown_ && !ended_) {
        logic_.ClientAreaResized(ClientArea());
    }
}

KeyFocus TForm1::FocusOf(std::string_view id) const {
    if (id.starts_with("RadioItem")) {
        return KeyFocus::OtherControl;
    }
    for (const ControlDesign& design : ControlDesigns()) {
        if (design.Name == id && design.TabOrder) {
            return design.Kind == ControlKind::Button ? KeyFocus::Button : KeyFocus::OtherControl;
        }
    }
    return KeyFocus::Window;
}

bool TForm1::KeyDown(std::string_view code, std::string_view key, bool shift, bool ctrl, bool alt,
                     std::string_view focus) {
    if (ended_) {
        return false;
    }
    // A key with no physical key (a soft keyboard's) is known by the character it types alone.
    const bool typedOnly = code.empty() && !key.empty() && FirstCharacter(key).size() == key.size();
    const KeyPress press{typedOnly ? static_cast<std::uint16_t>(KeyForCharacter(key)) : VirtualKeyOf(code, key),
                         shift, ctrl, alt};
    switch (RouteKey(press, FocusOf(focus), InGame())) {
    case KeyRoute::Game:
        logic_.FormKeyDown(press.Key);
        // Outside a game the browser keeps its own shortcuts.
        return InGame();
    case KeyRoute::PressButton:
        ControlClick(IndexOf(focus));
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

bool TForm1::PlatformKey(const KeyPress& press, std::string_view focus) {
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

void TForm1::MoveFocus(std::string_view from, bool backwards) {
    const std::vector<std::string> stops = TabStops(CharacterSetIndex());
    const auto at = std::find_if(stops.begin(), stops.end(), [&](const std::string& id) {
        return id == from || (from.starts_with("RadioItem") && id.starts_with("RadioItem"));
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = 0;
    if (at == stops.end()) {
        // From the window the panel is entered at its first control, or at its last going back.
        next = backwards ? count - 1 : 0;
    } else {
        next = ((at - stops.begin()) + (backwards ? count - 1 : 1)) % count;
    }
    pokopon_form_focus(stops[static_cast<std::size_t>(next)].c_str());
}

// The settings panel's buttons while it is shown, else the menu items while they are enabled: as
// the desktops have it, the panel's キャンセル(&C) and not the disabled 設定(&C).
bool TForm1::PressMnemonic(char letter) {
    if (panelShown_) {
        for (const std::string_view name : {"SetteiButton", "CancelButton"}) {
            if (MnemonicOf(DesignOf(name).Caption) == letter) {
                ControlClick(IndexOf(name));
                return true;
            }
        }
        return false;
    }
    for (std::size_t i = 0; menusEnabled_ && i < MenuDesigns.size(); ++i) {
        if (MnemonicOf(MenuDesigns[i].Caption) == letter) {
            MenuClick(i);
            return true;
        }
    }
    return false;
}

void TForm1::MenuClick(std::size_t item) {
    if (ended_ || !menusEnabled_ || item >= MenuDesigns.size()) {
        return;
    }
    const std::string_view name = MenuDesigns[item].Name;
    if (name == "SetteiMenu") {
        logic_.SetteiMenuClick();
    } else if (name == "StartMenu") {
        logic_.StartMenuClick();
        // A round is played by keys: on a touch screen its keyboard comes up with it.
        FocusWindow();
    } else if (name == "QuitMenu") {
        logic_.QuitMenuClick();
    }
}

void TForm1::ControlClick(std::size_t control) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (ended_ || control >= designs.size()) {
        return;
    }
    const std::string_view name = designs[control].Name;
    if (name == "SetteiButton") {
        logic_.SetteiButtonClick();
    } else if (name == "CancelButton") {
        logic_.CancelButtonClick();
    } else if (name == "SakebiCheckBox" && SoundsOn()) {
        // Ticked by the player's click or key: the page may open its sound now, so that the first
        // squeak is heard; until then it opens nothing.
        OpenSound();
    }
}

void TForm1::ControlDblClick(std::size_t control) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (!ended_ && control < designs.size() && designs[control].Name == NameOf(Control::TimePanel)) {
        logic_.TimePanelDblClick();
    }
}

// ---- controls ---------------------------------------------------------------------------------

void TForm1::SetCaption(Control control, const std::string& caption) {
    pokopon_form_set_caption(Text(NameOf(control)).c_str(),
                             ShownCaption(DesignOf(NameOf(control)), caption).c_str());
}

void TForm1::SetVisible(Control control, bool visible) {
    if (control == Control::SetteiPanel) {
        panelShown_ = visible;
    }
    // The focus stays where it is: a click or Tab gives a control of the shown panel the focus.
    pokopon_form_set_visible(Text(NameOf(control)).c_str(), visible ? 1 : 0);
}

void TForm1::Move(Control control, int left, int top) {
    pokopon_form_move(Text(NameOf(control)).c_str(), left, top);
}

ControlSize TForm1::SizeOf(Control control) {
    std::array<int, 2> size{};
    pokopon_form_size(Text(NameOf(control)).c_str(), size.data());
    return {size[0], size[1]};
}

std::string TForm1::EditText(Edit edit) {
    // The whole text the edit holds, as a desktop's edit gives it: a NUL in it does not end it.
    int length = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        pokopon_form_value(edit == Edit::PokCountEdit ? "PokCountEdit" : "LimitTimeEdit", &length), &std::free);
    return text ? std::string(text.get(), static_cast<std::size_t>(length)) : std::string();
}

void TForm1::SetEditText(Edit edit, const std::string& text) {
    pokopon_form_set_value(edit == Edit::PokCountEdit ? "PokCountEdit" : "LimitTimeEdit", text.c_str());
}

int TForm1::CharacterSetIndex() {
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        if (pokopon_form_checked(RadioItemId(i).c_str()) != 0) {
            return i;
        }
    }
    return -1;
}

void TForm1::SetItemIndex(int index) {
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        pokopon_form_set_checked(RadioItemId(i).c_str(), i == index ? 1 : 0);
    }
}

bool TForm1::SoundsOn() {
    return pokopon_form_checked("SakebiCheckBox") != 0;
}

void TForm1::SetMenusEnabled(bool enabled) {
    menusEnabled_ = enabled;
    for (const MenuDesign& menu : MenuDesigns) {
        pokopon_form_set_enabled(Text(menu.Name).c_str(), enabled ? 1 : 0);
    }
}

void TForm1::RepaintPlayfield(const TRegion& changed) {
    const Playfield& field = logic_.Field();
    const Bitmap& picture = field.GrImage();
    // A canvas made another size is cleared: all of it is painted again.
    const bool cleared =
        field_.Fit(picture.Width(), picture.Height(), field.FieldWidth(), field.FieldHeight());
    const TRegion region = cleared ? TRegion(picture.ClientRect()) : changed;
    if (const std::optional<TColor> blank = field.Blank()) {
        field_.Fill(region, *blank);
    } else {
        field_.Show(picture, region);
    }
}

void TForm1::FocusWindow() {
    pokopon_form_focus_keys();
}

bool TForm1::PlayTone(int frequency, int durationMs) {
    pokopon::PlayTone(frequency, durationMs, [this] {
        if (!ended_) {
            logic_.ToneEnded();
        }
    });
    return false;
}

void TForm1::AskYesNo(const std::string& caption, const std::string& text,
                      std::function<void(bool yes)> answered) {
    AskYesNoLater(caption, text, [this, answered = std::move(answered)](bool yes) {
        if (!ended_) {
            answered(yes);
        }
    });
}

void TForm1::ShowError(const std::string& text) {
    ShowErrorBox(text);
}

void TForm1::Quit() {
    // The process would end here: nothing runs any more, and the page says so.
    ended_ = true;
    FormClocks::SetTimerInterval(TimerId::Timer1, 0);
    FormClocks::SetTimerInterval(TimerId::Timer2, 0);
    pokopon_form_closed(Text(Form1Design().Caption).c_str(), ClosedText, PlayAgainCaption);
}
