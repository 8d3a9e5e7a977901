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

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

using namespace pokopon;

namespace {

constexpr std::uint16_t TabKey = 0x09;

// A page cannot end itself: what it shows instead, with a way to play again.
constexpr const char* ClosedText = "ゲームを終了しました。";
constexpr const char* PlayAgainCaption = "もう一度あそぶ";
// What a screen reader calls the playfield.
constexpr const char* PlayfieldLabel = "もぐらの出る畑";

std::string Text(std::string_view text) {
    return std::string(text);
}

// CSS's own names for the system colours the design uses, else the colour itself.
std::string CssColor(TColor color) {
    if (IsSystemColor(color)) {
        return color == ButtonFaceColor ? "ButtonFace" : "WindowText";
    }
    static constexpr const char* Hex = "0123456789abcdef";
    std::string css = "#";
    for (const unsigned channel : {color & 0xFFu, (color >> 8) & 0xFFu, (color >> 16) & 0xFFu}) {
        css += Hex[channel >> 4];
        css += Hex[channel & 0xFu];
    }
    return css;
}

std::string CssFontOf(const FontSpec& font) {
    return CssFont(font, font.PixelSize);
}

// The page's id of the control a label names, for a screen reader; empty for the others.
std::string LabelledBy(const ControlDesign& label) {
    return std::visit(
        [](auto role) -> std::string {
            if constexpr (std::is_same_v<decltype(role), std::monostate>) {
                return {};
            } else {
                return Text(DesignOf(role).Name);
            }
        },
        label.LabelFor);
}

std::string RadioItemId(int index) {
    return "RadioItem" + std::to_string(index);
}

// The page's id of a control that takes the focus: the radio group's is its checked item's, which
// takes the focus in its place.
std::string FocusIdOf(const ControlDesign& design, int checkedItem) {
    return design.Kind == ControlKind::RadioGroup ? RadioItemId(std::max(checkedItem, 0)) : Text(design.Name);
}

} // namespace

std::uint32_t TForm1::PageSeed() {
    return pokopon_form_seed(pokopon::FormLogic::ClockSeed());
}

TForm1::TForm1() : FormClocks(logic_) {
    panelShown_ = DesignOf(Control::SetteiPanel).Visible;
    MakeControls();
    pokopon_form_start(CssFontOf(LetterFont()).c_str());
}

void TForm1::MakeControls() {
    const FormDesign& form = Form1Design();
    pokopon_form_page(Text(form.Caption).c_str(), CssColor(form.Color).c_str(), CssFontOf(form.Font).c_str());
    for (const MenuDesign& menu : MenuDesigns) {
        pokopon_form_menu(static_cast<int>(menu.Item), Text(menu.Name).c_str(), Text(menu.Caption).c_str(),
                          CssFontOf(form.Font).c_str());
        menusEnabled_[static_cast<std::size_t>(menu.Item)] = menu.Enabled;
        if (!menu.Enabled) {
            pokopon_form_set_enabled(Text(menu.Name).c_str(), 0);
        }
    }
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ControlDesign& d = designs[i];
        // Only the visible playfield is on the page; the pictures it is painted from are the module's.
        if (d.Kind == ControlKind::Image && d.Role != DesignRole{Image::DispImage}) {
            continue;
        }
        // A panel paints its colour, its parent's where it has none of its own, over what lies
        // beneath it; other controls show their parent through them.
        const std::optional<TColor> fill = d.Kind == ControlKind::Panel ? ShownColor(d) : d.Color;
        const std::string background = fill ? CssColor(*fill) : "";
        pokopon_form_control(
            static_cast<int>(i), Text(d.Name).c_str(), static_cast<int>(d.Kind),
            Text(NameOf(d.Parent)).c_str(), d.Place.Left, d.Place.Top, d.Place.Width, d.Place.Height,
            d.Visible ? 1 : 0, background.c_str(), CssFontOf(d.Font).c_str(), CssColor(d.FontColor).c_str(),
            d.Layout.Horizontal == HorizontalAlign::Centre ? 1 : 0, d.Layout.VerticalCentre ? 1 : 0,
            d.Layout.WordWrap ? 1 : 0, Text(d.Caption).c_str(), LabelledBy(d).c_str());
        if (d.Kind == ControlKind::RadioGroup) {
            for (int item = 0; item < RadioGroup1ItemCount; ++item) {
                const TRect place = RadioItemPlace(item, RadioGroup1ItemCount,
                                                   {d.Place.Width, d.Place.Height}, d.Font.PixelSize);
                pokopon_form_radio_item(Text(d.Name).c_str(), item, Text(RadioGroup1Item(item)).c_str(),
                                        place.Left, place.Top, place.Width(), place.Height());
            }
            SetItemIndex(RadioGroup1DesignIndex);
        }
    }
    // The remaining time and the results are read out as they change.
    pokopon_form_accessible(Text(NameOf(Control::TimePanel)).c_str(), "", 1);
    pokopon_form_accessible(Text(NameOf(Control::KokubanE)).c_str(), "", 1);
    pokopon_form_accessible(Text(DesignOf(Image::DispImage).Name).c_str(), PlayfieldLabel, 0);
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

const ControlDesign* TForm1::FocusedControl(int focus) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (focus < 0 || static_cast<std::size_t>(focus) >= designs.size() || !designs[static_cast<std::size_t>(focus)].TabOrder) {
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

bool TForm1::KeyDown(std::string_view code, std::string_view key, bool shift, bool ctrl, bool alt, int focus) {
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

void TForm1::MenuClick(std::size_t item) {
    if (ended_ || item >= MenuDesigns.size() || !menusEnabled_[item]) {
        return;
    }
    const Menu menu = MenuDesigns[item].Item;
    logic_.MenuClick(menu);
    if (menu == Menu::StartMenu) {
        // A round is played by keys: on a touch screen its keyboard comes up with it.
        FocusWindow();
    }
}

void TForm1::ControlClick(std::size_t control) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (ended_ || control >= designs.size()) {
        return;
    }
    const DesignRole& role = designs[control].Role;
    if (const auto* button = std::get_if<Button>(&role)) {
        logic_.ButtonClick(*button);
    } else if (role == DesignRole{Choice::SakebiCheckBox} && SoundsOn()) {
        // Ticked by the player's click or key: the page may open its sound now, so that the first
        // squeak is heard; until then it opens nothing.
        OpenSound();
    }
}

void TForm1::ControlDblClick(std::size_t control) {
    const std::span<const ControlDesign> designs = ControlDesigns();
    if (!ended_ && control < designs.size() && designs[control].Role == DesignRole{Control::TimePanel}) {
        logic_.TimePanelDblClick();
    }
}

// ---- controls ---------------------------------------------------------------------------------

void TForm1::SetCaption(Control control, const std::string& caption) {
    pokopon_form_set_caption(Text(NameOf(control)).c_str(), caption.c_str());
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
        pokopon_form_value(Text(DesignOf(edit).Name).c_str(), &length), &std::free);
    return text ? std::string(text.get(), static_cast<std::size_t>(length)) : std::string();
}

void TForm1::SetEditText(Edit edit, const std::string& text) {
    pokopon_form_set_value(Text(DesignOf(edit).Name).c_str(), text.c_str());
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
    return pokopon_form_checked(Text(DesignOf(Choice::SakebiCheckBox).Name).c_str()) != 0;
}

void TForm1::SetMenuEnabled(Menu item, bool enabled) {
    menusEnabled_[static_cast<std::size_t>(item)] = enabled;
    pokopon_form_set_enabled(Text(DesignOf(item).Name).c_str(), enabled ? 1 : 0);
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
