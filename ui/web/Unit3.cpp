#include "FormParts.h"
#include "Unit3.h"

#include "PageHost.h"

#include "platform/Scale.h"
#include "platform/web/PageSound.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormFit.h"
#include "ui/shared/WrappedLines.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

using namespace pokopon;
using namespace pokopon::web;

namespace {

// A page cannot end itself: what it shows instead, with a way to play again.
constexpr const char* ClosedText = "ゲームを終了しました。";
constexpr const char* PlayAgainCaption = "もう一度あそぶ";

} // namespace

std::uint32_t TForm1::PageSeed() {
    return pokopon_form_seed(pokopon::FormLogic::ClockSeed());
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
    pokopon_form_move(Text(DesignOf(Image::DispImage).Name).c_str(), 0, 0);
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
    pokopon_form_set_caption(Text(NameOf(control)).c_str(),
                             ShownCaption(DesignOf(control), caption).c_str());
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

void TForm1::Quit() {
    // The process would end here: nothing runs any more, and the page says so.
    ended_ = true;
    clocks_.SetTimerInterval(TimerId::Timer1, 0);
    clocks_.SetTimerInterval(TimerId::Timer2, 0);
    pokopon_form_closed(Text(Form1Design().Caption).c_str(), ClosedText, PlayAgainCaption);
}
