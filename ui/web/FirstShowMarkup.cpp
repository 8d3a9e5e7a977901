#include "FirstShowMarkup.h"

#include "platform/Scale.h"
#include "platform/web/PageFonts.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormFit.h"
#include "ui/shared/FormLogic.h"
#include "ui/shared/WrappedLines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace pokopon {

namespace {

// The device pixel ratios of the usual desktops' text sizes, phones and tablets: on any other, the
// module shows the form at its own factor once it has loaded.
constexpr std::array<double, 12> PixelRatios = {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4};

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The menu bar with its line below, above the client area: a finger's on a touch screen.
constexpr int MenuBarHeight = 21;
constexpr int TouchMenuBarHeight = 45;

// What a screen reader calls the playfield.
constexpr std::string_view PlayfieldLabel = "もぐらの出る畑";

// What a screen reader says of a control: the playfield by its label, the remaining time and the
// results read out as they change.
std::string Accessible(const ControlDesign& d) {
    if (d.Role == DesignRole{Image::DispImage}) {
        return " role=\"img\" aria-label=\"" + Escaped(PlayfieldLabel) + "\"";
    }
    if (d.Role == DesignRole{Control::TimePanel} || d.Role == DesignRole{Control::KokubanE}) {
        return " aria-live=\"polite\" aria-atomic=\"true\"";
    }
    return "";
}

std::string Number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", value);
    return text.data();
}

std::string Px(int value) {
    return std::to_string(value) + "px";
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

std::string CssFontOf(const DesignFont& font) {
    const FontSpec spec = font;
    return CssFont(spec, spec.PixelSize);
}

// A caption with a mnemonic ("設定(&C)") as the desktops show it, the letter after & underlined,
// and the key that chooses it ("Alt+C"; empty where it has none).
struct Mnemonic {
    std::string Html;
    std::string Shortcut;
};

Mnemonic WithMnemonic(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size()) {
        std::string plain(caption);
        if (at != std::string_view::npos) {
            plain.erase(at, 1);
        }
        return {Escaped(plain), ""};
    }
    return {Escaped(caption.substr(0, at)) + "<u>" + Escaped(caption.substr(at + 1, 1)) + "</u>" +
                Escaped(caption.substr(at + 2)),
            std::string("Alt+") + MnemonicOf(caption)};
}

// The page's id of the control a label names, for a screen reader; empty for the others.
std::string LabelledBy(const ControlDesign& label) {
    return std::visit(
        [](auto role) -> std::string {
            if constexpr (std::is_same_v<decltype(role), std::monostate>) {
                return {};
            } else {
                return std::string(DesignOf(role).Name);
            }
        },
        label.LabelFor);
}

// A board or panel that the style places, as the first show does.
bool PlacedByStyle(const ControlDesign& d) {
    return std::any_of(FirstShowPlaces.begin(), FirstShowPlaces.end(),
                       [&](const FirstShowPlace& place) { return d.Role == DesignRole{place.Placed}; });
}

// What the first show left of a control the rules set; none for the others.
const ShownControl* ShownOf(const FirstShowState& shown, const ControlDesign& d) {
    const Control* control = std::get_if<Control>(&d.Role);
    const auto found = control ? shown.Controls.find(*control) : shown.Controls.end();
    return found == shown.Controls.end() ? nullptr : &found->second;
}

// A control that the panel `d` holds.
bool Holds(const ControlDesign& d, const ControlDesign& child) {
    return child.Parent != DesignParent::Form && d.Role == DesignRole{ControlOf(child.Parent)};
}

class Writer {
  public:
    explicit Writer(const FirstShowState& shown) : shown_(shown) {}

    std::string Form() {
        const FormDesign& form = Form1Design();
        const std::string font = Escaped(CssFontOf(form.Font));
        html_ += "<div id=\"Form1\" tabindex=\"-1\" aria-label=\"" + Escaped(form.Caption) +
                 "\" style=\"background:" + CssColor(form.Color) + ";font:" + font + "\">\n";
        html_ += "<div id=\"MainMenu\" role=\"menubar\">";
        for (const MenuDesign& menu : MenuDesigns) {
            const Mnemonic caption = WithMnemonic(menu.Caption);
            // As on a desktop's menu bar, Tab passes it by; its letter with Alt chooses it.
            html_ += "<button type=\"button\" id=\"" + std::string(menu.Name) +
                     "\" class=\"menuitem\" role=\"menuitem\" tabindex=\"-1\" style=\"font:" + font + "\"" +
                     Shortcut(caption) + ">" + caption.Html + "</button>";
        }
        html_ += "</div>\n<div id=\"ClientArea\">\n";
        for (const ControlDesign& design : ControlDesigns()) {
            if (design.Parent == DesignParent::Form) {
                Element(design);
            }
        }
        html_ += "</div>\n";
        // What a touch screen's keyboard types into.
        html_ +=
            "<input id=\"TouchKeys\" type=\"text\" class=\"touchkeys\" tabindex=\"-1\" inputmode=\"text\" "
            "autocapitalize=\"off\" autocorrect=\"off\" autocomplete=\"off\" enterkeyhint=\"done\" "
            "spellcheck=\"false\" aria-label=\"キー入力\" style=\"font:" +
            font + "\">\n</div>\n";
        return html_;
    }

  private:
    static std::string Shortcut(const Mnemonic& caption) {
        return caption.Shortcut.empty() ? "" : " aria-keyshortcuts=\"" + caption.Shortcut + "\"";
    }

    std::string Style(const ControlDesign& d) const {
        std::string style;
        if (d.Role == DesignRole{Image::DispImage}) {
            // The field fills the client area; until the module paints it, in the colour it fills it with.
            return "left:0;top:0;width:100%;height:100%;background:" + CssColor(shown_.FieldColor);
        }
        if (!PlacedByStyle(d)) {
            style += "left:" + Px(d.Place.Left) + ";top:" + Px(d.Place.Top) + ";";
        }
        style += "width:" + Px(d.Place.Width) + ";height:" + Px(d.Place.Height) +
                 ";font:" + Escaped(CssFontOf(d.Font)) + ";color:" + CssColor(d.FontColor);
        // A panel paints its colour, its parent's where it has none of its own, over what lies
        // beneath it; other controls show their parent through them.
        const std::optional<TColor> fill = d.Kind == ControlKind::Panel ? ShownColor(d) : d.Color;
        if (fill) {
            style += ";background:" + CssColor(*fill);
        }
        return style;
    }

    void Element(const ControlDesign& d) {
        // Only the visible playfield is on the page; the pictures it is painted from are the module's.
        if (d.Kind == ControlKind::Image && d.Role != DesignRole{Image::DispImage}) {
            return;
        }
        const ShownControl* shown = ShownOf(shown_, d);
        const bool visible = shown ? shown->Visible : d.Visible;
        const std::string caption = ShownCaption(d, shown ? std::string_view(shown->Caption) : d.Caption);
        const std::string common = " id=\"" + std::string(d.Name) + "\" style=\"" + Style(d) + "\"" +
                                   Accessible(d) + (visible ? "" : " hidden");
        switch (d.Kind) {
        case ControlKind::Image:
            html_ += "<canvas class=\"image\"" + common + "></canvas>\n";
            return;
        case ControlKind::Panel:
        case ControlKind::Label: {
            const std::string label = LabelledBy(d);
            const std::string tag = label.empty() ? "div" : "label";
            std::string classes = d.Kind == ControlKind::Panel ? "panel" : "label";
            if (d.Layout.Horizontal == HorizontalAlign::Centre) {
                classes += " centre";
            }
            if (d.Layout.VerticalCentre) {
                classes += " middle";
            }
            if (d.Layout.WordWrap) {
                classes += " wrap";
            }
            html_ += "<" + tag + " class=\"" + classes + "\"" +
                     (label.empty() ? "" : " for=\"" + label + "\"") + common + "><span class=\"caption\">" +
                     Escaped(caption) + "</span>";
            for (const ControlDesign& child : ControlDesigns()) {
                if (Holds(d, child)) {
                    Element(child);
                }
            }
            html_ += "</" + tag + ">\n";
            return;
        }
        case ControlKind::Edit: {
            const std::string& text = shown_.EditTexts.at(std::get<Edit>(d.Role));
            html_ += "<input type=\"text\" class=\"edit\" value=\"" + Escaped(text) +
                     "\" autocomplete=\"off\" spellcheck=\"false\"" + common + ">";
            return;
        }
        case ControlKind::RadioGroup:
            html_ += "<div class=\"group\" role=\"radiogroup\" aria-labelledby=\"" + std::string(d.Name) +
                     "Caption\"" + common + "><div class=\"frame\"></div><span class=\"groupcaption\" id=\"" +
                     std::string(d.Name) + "Caption\">" + Escaped(caption) + "</span>";
            for (int item = 0; item < RadioGroup1ItemCount; ++item) {
                const TRect place = RadioItemPlace(item, RadioGroup1ItemCount,
                                                   {d.Place.Width, d.Place.Height}, d.Font.PixelSize);
                html_ += "<label class=\"item\" style=\"left:" + Px(place.Left) + ";top:" + Px(place.Top) +
                         ";width:" + Px(place.Width()) + ";height:" + Px(place.Height()) +
                         "\"><input type=\"radio\" name=\"" + std::string(d.Name) + "\" id=\"RadioItem" +
                         std::to_string(item) + "\"" + (item == shown_.ItemIndex ? " checked" : "") +
                         "><span>" + Escaped(RadioGroup1Item(item)) + "</span></label>";
            }
            html_ += "</div>";
            return;
        case ControlKind::Button: {
            const Mnemonic text = WithMnemonic(caption);
            html_ += "<button type=\"button\" class=\"button\"" + Shortcut(text) + common + ">" + text.Html +
                     "</button>";
            return;
        }
        case ControlKind::CheckBox:
            // Its caption does not show at the design's width: the label beside it says what it is for.
            html_ +=
                "<input type=\"checkbox\" class=\"check\" title=\"" + Escaped(caption) + "\"" + common + ">";
            return;
        }
    }

    const FirstShowState& shown_;
    std::string html_;
};

} // namespace

std::string FirstShowMarkup(const FirstShowState& shown) {
    return Writer(shown).Form();
}

std::string FirstShowStyle() {
    const ControlSize room = RoomForPanels();
    // The room below the menu bar (--menu-bar) in the form's own pixels, as the module
    // reads it: the form's client size.
    const std::string across = "100cqw";
    const std::string down = "(100cqh - var(--menu-bar))";
    // The form's font for the boxes too, as a Japanese desktop's boxes have their Japanese face.
    std::string css = "body { font: " + CssFontOf(Form1Design().Font) + "; }\n";
    css += "#Form1 { container-type: size; --menu-bar: " + Px(MenuBarHeight) + "; }\n";
    css += "@media (pointer: coarse) { #Form1 { --menu-bar: " + Px(TouchMenuBarHeight) + "; } }\n";
    // A length over a length: where a browser cannot divide them (Firefox), the tangent of the
    // angle they make; WebKit takes that angle in degrees for radians where the lengths are
    // relative, but divides them.
    const auto fit = [&](bool divides) {
        const auto over = [divides](const std::string& length, int by) {
            return divides ? length + " / " + Px(by) : "tan(atan2(" + length + ", " + Px(by) + "))";
        };
        return "--fit: min(1, " + over(across, room.Width) + ", " + over(down, room.Height) + ");";
    };
    // FitFactor, only where the room is too small: a whole number of dots per inch at the
    // display's pixel ratio; a millionth keeps a whole quotient that the browser's arithmetic puts
    // a hair below it from falling to the number under it.
    css += "@media (width < " + Px(room.Width) + "), (not (pointer: coarse)) and (height < " +
           Px(room.Height + MenuBarHeight) + "), (pointer: coarse) and (height < " +
           Px(room.Height + TouchMenuBarHeight) + ") {\n";
    css += "  #ClientArea {\n    --dpi: " + Number(Scale::DesignDpi) + ";\n    " + fit(false) + "\n" +
           "    --zoom: calc(max(1, round(down, var(--fit) * var(--dpi) + 0.000001, 1)) / var(--dpi));\n" +
           "    right: auto;\n    bottom: auto;\n    width: round(down, " + across +
           " / var(--zoom), 1px);\n" + "    height: round(down, " + down +
           " / var(--zoom), 1px);\n    transform-origin: 0 0;\n" +
           "    transform: scale(var(--zoom));\n  }\n";
    css += "  @supports (width: calc(1px / 1px * 1px)) { #ClientArea { " + fit(true) + " } }\n";
    for (const double ratio : PixelRatios) {
        if (ratio != 1) {
            css += "  @media (resolution: " + Number(ratio) +
                   "dppx) { #ClientArea { --dpi: " + Number(ratio * Scale::DesignDpi) + "; } }\n";
        }
    }
    css += "}\n";
    // The halves truncated to whole pixels, and the top toward zero. The fractions of a whole
    // height are whole or a tenth or more off it; a 32nd of a pixel keeps a whole one that the
    // browser's arithmetic puts a hair below it from being truncated to the pixel under it.
    for (const FirstShowPlace& place : FirstShowPlaces) {
        const DesignPlace& size = DesignOf(place.Placed).Place;
        const int centredDown = place.CentredDown ? size.Height / 2 : 0;
        css += "#" + std::string(NameOf(place.Placed)) + " { left: calc(round(down, 50%, 1px) - " +
               Px(size.Width / 2) + "); top: round(to-zero, calc(" + Number(place.Fraction * 100) + "% - " +
               Px(centredDown) + " + 0.03125px), 1px); }\n";
    }
    return css;
}

} // namespace pokopon
