/*
 * Holds the form's design as one constant table of controls and works out from it what a form
 * needs to make them. ControlDesigns hands out the rows in creation order, and the header's
 * IndexOf and DesignOf search them by role. KeyboardOrder and ShownColor derive the tab sequence
 * and the inherited colours from the same rows, while RadioItemPlace is arithmetic on its
 * arguments alone. The data is fixed when the program is compiled, so the functions can be called
 * in any order.
 */
#include "FormDesign.h"

#include "core/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace pokopon {

namespace {

constexpr const char* Gothic = "ＭＳ Ｐゴシック";
constexpr const char* Kaisho = "HG正楷書体-PRO";
constexpr const char* Pop = "HG創英角ﾎﾟｯﾌﾟ体";
constexpr const char* PropPop = "HGP創英角ﾎﾟｯﾌﾟ体";

constexpr TColor WindowText = WindowTextColor;

// The kinds by a short name: the roles have the plain names Image, Edit and Button.
using K = ControlKind;
using enum DesignParent;

// A row that only tells the player something.
constexpr DesignRole None{};

constexpr TextLayout Plain{};
// The two flags are VerticalCentre, then WordWrap; no layout here sets both.
constexpr TextLayout Centred{HorizontalAlign::Centre, true, false};
constexpr TextLayout MiddleLeft{HorizontalAlign::Left, true, false};
constexpr TextLayout Wrapped{HorizontalAlign::Left, false, true};

// A label's caption made when the program is compiled: a text and the range of its setting, as the
// design writes it, in full-width digits: "ゲームの時間の秒数（１０－６０）".
class RangeCaption {
  public:
    constexpr RangeCaption(std::string_view text, NumberRange range) {
        Append(text);
        Append("（");
        AppendNumber(range.Least);
        Append("－");
        AppendNumber(range.Most);
        Append("）");
    }
    // The view points into this object's own characters and is good only as long as the object
    // lives. The table's rows therefore take it from named constants at namespace scope, not from
    // a temporary.
    constexpr operator std::string_view() const { return {chars_.data(), size_}; } // NOLINT: a caption

  private:
    constexpr void Append(std::string_view text) {
        for (const char c : text) {
            // The checked access guards the 96 bytes: a caption that outgrew them would throw,
            // which in a constexpr constant stops the compile instead of cutting the text. The
            // count is in bytes, and a full-width character takes several.
            chars_.at(size_++) = c;
        }
    }
    // The recursion writes the higher digits first: for 60 it calls itself with 6, which appends
    // "６", and then appends "０" for the remainder. A negative value would give an index outside
    // the digits and fail the compile in the same way.
    constexpr void AppendNumber(int value) {
        constexpr std::array<std::string_view, 10> digits = {"０", "１", "２", "３", "４",
                                                             "５", "６", "７", "８", "９"};
        if (value >= 10) {
            AppendNumber(value / 10);
        }
        Append(digits.at(static_cast<std::size_t>(value % 10)));
    }

    std::array<char, 96> chars_{};
    std::size_t size_ = 0;
};

// The limits come from Settings, so a changed range changes the label with it.
constexpr RangeCaption PokCountCaption{"一度に登場するモグラの最大数", Settings::PokCountRange};
constexpr RangeCaption LimitTimeCaption{"ゲームの時間の秒数", Settings::LimitTimeRange};

// Constant data, whole when the program starts: nothing is built, and no other file's static
// initialisation can see the table half made.
constexpr DesignFont FormFont{Gothic, 12, false};
constexpr DesignFont BoardFont{Kaisho, 21, false};
constexpr DesignFont BoardText{Pop, 19, false};
constexpr DesignFont SettingsText{Gothic, 15, false};
constexpr DesignFont SettingsSmall{Gothic, 13, false};

// clang-format off
constexpr ControlDesign Designs[] = {
    // name, role, kind, parent, place, visible, colour, font, font colour, layout, tab order, what it
    // labels; caption
    {"GrImage", Image::GrImage, K::Image, Form, {0, 0, 233, 353}, true, {}, FormFont, WindowText, Plain, {}, None, ""},
    {"TempImage", Image::TempImage, K::Image, Form, {24, 168, 41, 41}, false, {}, FormFont, WindowText, Plain, {}, None, ""},
    {"DispImage", Image::DispImage, K::Image, Form, {696, 8, 201, 345}, true, {}, FormFont, WindowText, Plain, {}, None, ""},
    {"TimePanel", Control::TimePanel, K::Panel, Form, {16, 48, 201, 33}, false, TimePanelColor, {Gothic, 17, true}, WhiteColor, Centred,
     {}, None, "残り時間 = 60 秒"},

    {"KokubanS", Control::KokubanS, K::Panel, Form, {0, 384, 433, 233}, false, MaroonColor, BoardFont, WindowText, Plain, {}, None, ""},
    {"HizukeS", None, K::Label, KokubanS, {40, 32, 353, 19}, true, {}, BoardText, YellowColor, Centred, {}, None,
     "◎◎◎◎◎◎ ぽこぽん ◎◎◎◎◎◎"},
    {"StartMessage", None, K::Label, KokubanS, {40, 72, 361, 137}, true, {}, BoardText, WhiteColor, Wrapped, {}, None,
     "　これは、モグラたたきのゲームです。次々と現われるモグラさんたちの胸に表示されるアルファベットを、"
     "キーボードから入力してください。できるだけ速く正確に入力するほど得点がアップします。"
     "それではがんばってね。"},

    {"KokubanE", Control::KokubanE, K::Panel, Form, {440, 384, 433, 233}, false, TealColor, BoardFont, WindowText, Plain, {}, None, ""},
    {"HizukeE", None, K::Label, KokubanE, {40, 32, 360, 19}, true, TealColor, BoardText, AquaColor, MiddleLeft, {}, None,
     "◇◇◇◇ おつかれさまでした ◇◇◇◇"},
    {"SeisekiLabel", None, K::Label, KokubanE, {40, 72, 140, 19}, true, {}, BoardText, YellowColor, MiddleLeft, {}, None,
     "あなたの成績："},
    {"MisstouchLabel", None, K::Label, KokubanE, {40, 112, 180, 19}, true, {}, BoardText, YellowColor, MiddleLeft, {}, None,
     "ミスタッチの回数："},
    {"KohyoLabel", None, K::Label, KokubanE, {40, 152, 60, 19}, true, {}, BoardText, YellowColor, MiddleLeft, {}, None,
     "講評："},
    {"KohyoMessage", Control::KohyoMessage, K::Label, KokubanE, {112, 152, 289, 73}, true, {}, BoardText, WhiteColor, Wrapped, {}, None,
     "もっとタイピングの練習をしましょう。姿勢も正しくね。"},
    {"SeisekiData", Control::SeisekiData, K::Label, KokubanE, {232, 72, 153, 25}, true, {}, BoardText, WhiteColor, Wrapped, {}, None,
     "123 ポイント"},
    {"MisstouchData", Control::MisstouchData, K::Label, KokubanE, {232, 112, 121, 25}, true, {}, BoardText, WhiteColor, Wrapped, {}, None,
     "12 回"},

    // Shown at design time so that it can be laid out; the first show hides it.
    {"SetteiPanel", Control::SetteiPanel, K::Panel, Form, {248, 8, 433, 369}, true, {}, FormFont, WindowText, Centred, {}, None, ""},
    {"PokCountLabel", None, K::Label, SetteiPanel, {88, 32, 273, 20}, true, {}, SettingsText, OliveColor, MiddleLeft, {}, Edit::PokCountEdit,
     PokCountCaption},
    {"LimitTimeLabel", None, K::Label, SetteiPanel, {88, 72, 225, 20}, true, {}, SettingsText, OliveColor, MiddleLeft, {}, Edit::LimitTimeEdit,
     LimitTimeCaption},
    {"SakebiLabel", None, K::Label, SetteiPanel, {344, 72, 57, 20}, true, {}, SettingsText, OliveColor, MiddleLeft, {}, Choice::SakebiCheckBox,
     "叫び声"},
    {"PokCountEdit", Edit::PokCountEdit, K::Edit, SetteiPanel, {42, 32, 35, 20}, true, WhiteColor, SettingsText, OliveColor, Plain, 1, None,
     ""},
    {"LimitTimeEdit", Edit::LimitTimeEdit, K::Edit, SetteiPanel, {42, 72, 35, 20}, true, WhiteColor, SettingsText, OliveColor, Plain, 2, None,
     ""},
    {"RadioGroup1", Choice::RadioGroup1, K::RadioGroup, SetteiPanel, {40, 112, 353, 201}, true, {}, SettingsSmall, TealColor, Plain, 3, None,
     "表示する文字の種類"},
    {"SetteiButton", Button::SetteiButton, K::Button, SetteiPanel, {112, 328, 100, 25}, true, ButtonFaceColor, SettingsSmall, WindowText,
     Centred, 0, None, "これでいいよ(&Y)"},
    {"CancelButton", Button::CancelButton, K::Button, SetteiPanel, {240, 328, 100, 25}, true, ButtonFaceColor, SettingsSmall, WindowText,
     Centred, 4, None, "キャンセル(&C)"},
    // Its caption is cut off at this width: the label beside it says what it is for.
    {"SakebiCheckBox", Choice::SakebiCheckBox, K::CheckBox, SetteiPanel, {320, 72, 17, 20}, true, {}, FormFont, WindowText, Plain, 5, None,
     "SakebiCheckBox"},

    {"IntroPanel", Control::IntroPanel, K::Panel, Form, {96, 680, 497, 41}, true, OliveColor, {PropPop, 19, false}, WhiteColor, Centred,
     {}, None, "ただいま、モグラさんたちがご挨拶をしています。"},
};
// clang-format on

constexpr bool MenusInOrder() {
    // DesignOf(Menu) uses the enum's value as an index without searching. If the first two rows
    // were swapped, asking for SetteiMenu would return StartMenu's caption and states.
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        if (static_cast<std::size_t>(MenuDesigns[i].Item) != i) {
            return false;
        }
    }
    return true;
}
static_assert(MenusInOrder(), "each menu item's row stands at its Menu's place");

constexpr FormDesign Form1{"ぽこぽん", {307, 102, 913, 811}, ButtonFaceColor, FormFont};

} // namespace

const FormDesign& Form1Design() {
    return Form1;
}

// The rows are static, so spans, references and pointers into them stay valid for the whole run.
std::span<const ControlDesign> ControlDesigns() {
    return Designs;
}

// Returns pointers into the static table, not copies, so a caller may keep them.
std::vector<const ControlDesign*> KeyboardOrder() {
    std::vector<const ControlDesign*> stops;
    for (const ControlDesign& design : ControlDesigns()) {
        // Tests whether there is a place, not its value: SetteiButton's place is 0 and must be
        // kept.
        if (design.TabOrder) {
            stops.push_back(&design);
        }
    }
    // The table is in creation order, which differs from the tab order: SetteiButton comes after
    // the edits there but has place 0, so it moves to the front. Rows with equal places would stay
    // in table order. The dereference relies on the filter above.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlDesign* a, const ControlDesign* b) {
        return *a->TabOrder < *b->TabOrder;
    });
    return stops;
}

// Climbs from a control to its parent until a colour is found. HizukeS has none and gets
// KokubanS's maroon; PokCountLabel finds none on SetteiPanel either and ends at the form's button
// face. The result can thus be a system colour, which a caller must tell apart with IsSystemColor.
TColor ShownColor(const ControlDesign& control) {
    if (control.Color) {
        return *control.Color;
    }
    // The form has to be caught before ControlOf, which answers SetteiPanel for it: SetteiPanel
    // has no colour and sits on the form, so the climb would never end.
    return control.Parent == DesignParent::Form ? Form1Design().Color
                                                : ShownColor(DesignOf(ControlOf(control.Parent)));
}

// For a group 353 wide and 201 high, 6 items and a text height of 13, the caption takes 14 and
// leaves 183: 30 for each item and 3 over. Item 0 then runs from 15 to 45 and item 5 from 165 to
// 195, both from 8 to 345 across. `itemCount` must be at least 1, since it divides.
TRect RadioItemPlace(int index, int itemCount, TSize groupSize, int textHeight) {
    constexpr int side = 8;
    constexpr int bottom = 4;
    const int captionHeight = textHeight + 1;
    // A group too short for its caption leaves 0, not a negative height, and its items become
    // empty rectangles.
    const int room = std::max(0, groupSize.Height - captionHeight - bottom);
    const int itemHeight = room / itemCount;
    // Half the remainder, rounded down, goes above the first item; the rest stays below the last.
    const int top = captionHeight + (room % itemCount) / 2 + index * itemHeight;
    // The fields are left, top, right and bottom. The right edge is held at the left one or
    // beyond, so a very narrow group gives an empty width, not a reversed one.
    return {side, top, std::max(side, groupSize.Width - side), top + itemHeight};
}

} // namespace pokopon
