#include "FormParts.h"
#include "Unit3.h"

#include "PageHost.h"

#include "drawing/LetterFont.h"
#include "platform/web/PageFonts.h"
#include "ui/shared/FormDesign.h"

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

using namespace pokopon;
using namespace pokopon::web;

namespace {

// What a screen reader calls the playfield.
constexpr const char* PlayfieldLabel = "もぐらの出る畑";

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

} // namespace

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
