// The form's design: what every platform's form is made from, against the form as it was drawn,
// and the rules its data keeps.
#include "ui/shared/FormDesign.h"
#include "core/Settings.h"
#include "tests/support/DesignNamed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pokopon {
namespace {

using testing::DesignNamed;

// Turns a kind into the word the Kind column of DrawnControls uses, so a mismatch prints as
// "label" against "edit" and not as bare numbers. A new ControlKind needs a case here as well as
// its rows in the table.
std::string_view KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Image:
        return "image";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Label:
        return "label";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::RadioGroup:
        return "radio group";
    case ControlKind::Button:
        return "button";
    case ControlKind::CheckBox:
        return "check box";
    }
    // Reached only by a value that has no case above. No row of DrawnControls has this kind, so
    // such a control fails the comparison.
    return "?";
}

// Writes a colour as eight hex digits, so Maroon reads 0x00000080. A missing colour reads "none",
// which no colour can produce, so the comparison tells a control without a colour from one that
// names its parent's.
std::string Hex(std::optional<TColor> color) {
    if (!color) {
        return "none";
    }
    // Two characters of prefix, eight digits and the terminating zero take 11 of the 16 bytes. The
    // cast gives %X the unsigned argument it requires.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(*color));
    return text;
}

// Joins the four numbers into one string, so one comparison checks them all and a failure shows
// both places whole: {307, 102, 913, 811} reads "307,102 913x811".
std::string PlaceText(const DesignPlace& p) {
    return std::to_string(p.Left) + "," + std::to_string(p.Top) + " " + std::to_string(p.Width) + "x" +
           std::to_string(p.Height);
}

// Centred reads "centred, vertically centred" and Wrapped reads "left, word wrap". Each flag adds
// its words only when set, and any horizontal alignment other than Centre reads "left".
std::string LayoutText(const TextLayout& l) {
    return std::string(l.Horizontal == HorizontalAlign::Centre ? "centred" : "left") +
           (l.VerticalCentre ? ", vertically centred" : "") + (l.WordWrap ? ", word wrap" : "");
}

// The form as it was drawn, written out here on its own so that a change to the design's data
// that nobody meant shows.
constexpr TColor Maroon = 0x000080;
// The bytes run blue, green, red from the high end, the reverse of the usual web order: Yellow is
// 0x00FFFF and Aqua 0xFFFF00. A value copied in from RGB notation must have its red and blue
// swapped.
constexpr TColor Teal = 0x808000;
constexpr TColor Olive = 0x008080;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Aqua = 0xFFFF00;
constexpr TColor White = 0xFFFFFF;
// Text that names no colour of its own is the system's window text, as the button face is its own.
constexpr TColor WindowText = 0x80000008;
constexpr TColor BannerRed = 0x0000AE;
// Like WindowText this has 0x80 in its top byte, which the plain colours leave at zero. The form's
// own colour must equal it, and a later test expects IsSystemColor to hold for that colour.
constexpr TColor ButtonFace = 0x8000000F;

constexpr std::string_view Gothic = "ＭＳ Ｐゴシック";
constexpr std::string_view Kaisho = "HG正楷書体-PRO";
// This name and the next differ only by the P after HG, and their katakana are half-width while
// Gothic's are full-width. The families are compared as exact strings, so the widths matter.
constexpr std::string_view Pop = "HG創英角ﾎﾟｯﾌﾟ体";
constexpr std::string_view PropPop = "HGP創英角ﾎﾟｯﾌﾟ体";

// Takes the defaults of TextLayout itself, so this expectation moves with them. The three
// constants below spell out the alignment, the vertical centring and the word wrap, in that order.
constexpr TextLayout Left{};
constexpr TextLayout Centred{HorizontalAlign::Centre, true, false};
constexpr TextLayout MiddleLeft{HorizontalAlign::Left, true, false};
constexpr TextLayout Wrapped{HorizontalAlign::Left, false, true};

// One expected row. The rows fill the fields by position and several neighbours share a type, so
// two swapped strings still compile; a new or moved field means going through the whole table.
struct DrawnControl {
    std::string_view Name;
    std::string_view Kind;
    std::string_view Parent; // empty: the form
    DesignPlace Place;
    bool Visible;
    // Empty when the control names no colour and shows its parent's. HizukeE names Teal although
    // its board is Teal too, and the table keeps that apart from Own.
    std::optional<TColor> Color;
    std::string_view Family;
    int PixelSize;
    bool Bold;
    TColor FontColor;
    TextLayout Layout;
    // Set only on the rows that can take the keyboard focus: edits, radio group, buttons and check
    // box.
    std::optional<int> TabOrder;
    std::string_view Caption;
};

constexpr std::optional<TColor> Own = std::nullopt;
constexpr std::optional<int> NoTab = std::nullopt;

// clang-format off
const DrawnControl DrawnControls[] = {
    {"GrImage", "image", "", {0, 0, 233, 353}, true, Own, Gothic, 12, false, WindowText, Left, NoTab, ""},
    {"TempImage", "image", "", {24, 168, 41, 41}, false, Own, Gothic, 12, false, WindowText, Left, NoTab, ""},
    {"DispImage", "image", "", {696, 8, 201, 345}, true, Own, Gothic, 12, false, WindowText, Left, NoTab, ""},
    {"TimePanel", "panel", "", {16, 48, 201, 33}, false, BannerRed, Gothic, 17, true, White, Centred, NoTab,
     "残り時間 = 60 秒"},
    {"KokubanS", "panel", "", {0, 384, 433, 233}, false, Maroon, Kaisho, 21, false, WindowText, Left, NoTab, ""},
    {"HizukeS", "label", "KokubanS", {40, 32, 353, 19}, true, Own, Pop, 19, false, Yellow, Centred, NoTab,
     "◎◎◎◎◎◎ ぽこぽん ◎◎◎◎◎◎"},
    {"StartMessage", "label", "KokubanS", {40, 72, 361, 137}, true, Own, Pop, 19, false, White, Wrapped, NoTab,
     "　これは、モグラたたきのゲームです。次々と現われるモグラさんたちの胸に表示されるアルファベットを、"
     "キーボードから入力してください。できるだけ速く正確に入力するほど得点がアップします。"
     "それではがんばってね。"},
    {"KokubanE", "panel", "", {440, 384, 433, 233}, false, Teal, Kaisho, 21, false, WindowText, Left, NoTab, ""},
    {"HizukeE", "label", "KokubanE", {40, 32, 360, 19}, true, Teal, Pop, 19, false, Aqua, MiddleLeft, NoTab,
     "◇◇◇◇ おつかれさまでした ◇◇◇◇"},
    {"SeisekiLabel", "label", "KokubanE", {40, 72, 140, 19}, true, Own, Pop, 19, false, Yellow, MiddleLeft, NoTab,
     "あなたの成績："},
    {"MisstouchLabel", "label", "KokubanE", {40, 112, 180, 19}, true, Own, Pop, 19, false, Yellow, MiddleLeft,
     NoTab, "ミスタッチの回数："},
    {"KohyoLabel", "label", "KokubanE", {40, 152, 60, 19}, true, Own, Pop, 19, false, Yellow, MiddleLeft, NoTab,
     "講評："},
    {"KohyoMessage", "label", "KokubanE", {112, 152, 289, 73}, true, Own, Pop, 19, false, White, Wrapped, NoTab,
     "もっとタイピングの練習をしましょう。姿勢も正しくね。"},
    {"SeisekiData", "label", "KokubanE", {232, 72, 153, 25}, true, Own, Pop, 19, false, White, Wrapped, NoTab,
     "123 ポイント"},
    {"MisstouchData", "label", "KokubanE", {232, 112, 121, 25}, true, Own, Pop, 19, false, White, Wrapped, NoTab,
     "12 回"},
    {"SetteiPanel", "panel", "", {248, 8, 433, 369}, true, Own, Gothic, 12, false, WindowText, Centred, NoTab, ""},
    {"PokCountLabel", "label", "SetteiPanel", {88, 32, 273, 20}, true, Own, Gothic, 15, false, Olive, MiddleLeft,
     NoTab, "一度に登場するモグラの最大数（４－１２）"},
    {"LimitTimeLabel", "label", "SetteiPanel", {88, 72, 225, 20}, true, Own, Gothic, 15, false, Olive, MiddleLeft,
     NoTab, "ゲームの時間の秒数（１０－６０）"},
    {"SakebiLabel", "label", "SetteiPanel", {344, 72, 57, 20}, true, Own, Gothic, 15, false, Olive, MiddleLeft,
     NoTab, "叫び声"},
    {"PokCountEdit", "edit", "SetteiPanel", {42, 32, 35, 20}, true, White, Gothic, 15, false, Olive, Left, 1, ""},
    {"LimitTimeEdit", "edit", "SetteiPanel", {42, 72, 35, 20}, true, White, Gothic, 15, false, Olive, Left, 2, ""},
    {"RadioGroup1", "radio group", "SetteiPanel", {40, 112, 353, 201}, true, Own, Gothic, 13, false, Teal, Left, 3,
     "表示する文字の種類"},
    {"SetteiButton", "button", "SetteiPanel", {112, 328, 100, 25}, true, ButtonFace, Gothic, 13, false, WindowText,
     Centred, 0, "これでいいよ(&Y)"},
    {"CancelButton", "button", "SetteiPanel", {240, 328, 100, 25}, true, ButtonFace, Gothic, 13, false, WindowText,
     Centred, 4, "キャンセル(&C)"},
    {"SakebiCheckBox", "check box", "SetteiPanel", {320, 72, 17, 20}, true, Own, Gothic, 12, false, WindowText, Left, 5,
     "SakebiCheckBox"},
    {"IntroPanel", "panel", "", {96, 680, 497, 41}, true, Olive, PropPop, 19, false, White, Centred, NoTab,
     "ただいま、モグラさんたちがご挨拶をしています。"},
};
// clang-format on

struct DrawnMenuItem {
    std::string_view Name;
    std::string_view Caption;
};

// Compared with MenuDesigns by index, so the order counts. The ampersand stands before the letter
// that MnemonicOf is expected to return.
const DrawnMenuItem DrawnMenu[] = {
    {"SetteiMenu", "設定(&C)"}, {"StartMenu", "開始(&S)"}, {"QuitMenu", "終了(&Q)"}};

// The position in this list is the index given to RadioGroup1Item, so moving a line changes which
// text is expected for which choice.
const std::string_view DrawnRadioItems[] = {
    "お稽古１：人差し指の練習（中段）",
    "お稽古２：人差し指の練習（中段と下段）",
    "お稽古３：人差し指の練習（上中下段）",
    "お稽古４：人差し指と中指の練習",
    "ローマ字入力で使用するアルファベットのみを表示する。",
    "すべてのアルファベットを表示する。",
    "すべてのアルファベットと数字を表示する。",
};

// Walks the design and the tables above side by side by index. A moved row therefore fails as
// surely as a changed one, and a deliberate change to the design has to be made in both places.
TEST(FormDesign, IsTheFormAsDrawnControlByControlInCreationOrder) {
    const FormDesign& form = Form1Design();
    EXPECT_EQ(form.Caption, "ぽこぽん");
    EXPECT_EQ(PlaceText(form.Place), PlaceText({307, 102, 913, 811}));
    EXPECT_EQ(Hex(form.Color), Hex(ButtonFace));
    EXPECT_EQ(form.Font.Family, Gothic);
    EXPECT_EQ(form.Font.PixelSize, 12);
    EXPECT_FALSE(form.Font.Bold);

    const std::span<const ControlDesign> designs = ControlDesigns();
    // ASSERT, not EXPECT: the loop reads both tables with one index, so differing lengths must end
    // the test here, before it runs past the end of the shorter one.
    ASSERT_EQ(designs.size(), std::size(DrawnControls));
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ControlDesign& d = designs[i];
        const DrawnControl& drawn = DrawnControls[i];
        // Adds the row's name to each failure inside this pass of the loop, since the checks below
        // do not print it themselves.
        SCOPED_TRACE(drawn.Name);
        EXPECT_EQ(d.Name, drawn.Name);
        EXPECT_EQ(KindName(d.Kind), drawn.Kind);
        EXPECT_EQ(NameOf(d.Parent), drawn.Parent);
        EXPECT_EQ(PlaceText(d.Place), PlaceText(drawn.Place));
        EXPECT_EQ(d.Visible, drawn.Visible);
        EXPECT_EQ(Hex(d.Color), Hex(drawn.Color));
        EXPECT_EQ(d.Font.Family, drawn.Family);
        EXPECT_EQ(d.Font.PixelSize, drawn.PixelSize);
        EXPECT_EQ(d.Font.Bold, drawn.Bold);
        EXPECT_EQ(Hex(d.FontColor), Hex(drawn.FontColor));
        EXPECT_EQ(LayoutText(d.Layout), LayoutText(drawn.Layout));
        EXPECT_EQ(d.TabOrder, drawn.TabOrder);
        EXPECT_EQ(d.Caption, drawn.Caption);
    }

    ASSERT_EQ(MenuDesigns.size(), std::size(DrawnMenu));
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        EXPECT_EQ(MenuDesigns[i].Name, DrawnMenu[i].Name) << "menu item " << i;
        EXPECT_EQ(MenuDesigns[i].Caption, DrawnMenu[i].Caption) << DrawnMenu[i].Name;
    }

    // The cast matches the signed count, as std::size returns an unsigned type.
    ASSERT_EQ(RadioGroup1ItemCount, static_cast<int>(std::size(DrawnRadioItems)));
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        EXPECT_EQ(RadioGroup1Item(i), DrawnRadioItems[i]) << "radio item " << i;
    }
    EXPECT_EQ(RadioGroup1DesignIndex, 0);
}

// The kind alone does not decide: TimePanel and IntroPanel are panels too, but no control may name
// them as its parent.
bool HoldsControls(const ControlDesign& d) {
    return d.Kind == ControlKind::Panel &&
           (d.Name == "KokubanS" || d.Name == "KokubanE" || d.Name == "SetteiPanel");
}

// The set holds the names of the rows passed so far, so looking a parent up in it checks the order
// as well as the existence. Whoever walks the rows in order then meets each panel before the
// controls on it.
TEST(FormDesign, NamesAreUniqueAndParentsComeBeforeTheirControls) {
    std::set<std::string_view> seen;
    for (const ControlDesign& d : ControlDesigns()) {
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(d.Name).second) << d.Name << " twice";
        if (d.Parent != DesignParent::Form) {
            EXPECT_TRUE(seen.contains(NameOf(d.Parent))) << d.Name << " comes before its parent";
            EXPECT_TRUE(HoldsControls(DesignOf(ControlOf(d.Parent)))) << d.Name;
        }
    }
}

// A control's place counts from its panel's top left corner, not the form's, so the limits are
// zero and the panel's size. StartMessage on KokubanS ends at 40 + 361 = 401 of 433 across and 72
// + 137 = 209 of 233 down.
TEST(FormDesign, EveryControlOnAPanelLiesInsideIt) {
    for (const ControlDesign& d : ControlDesigns()) {
        if (d.Parent == DesignParent::Form) {
            continue;
        }
        const DesignPlace& panel = DesignOf(ControlOf(d.Parent)).Place;
        EXPECT_GE(d.Place.Left, 0) << d.Name;
        EXPECT_GE(d.Place.Top, 0) << d.Name;
        // Left plus Width is the first column past the control, so a control that ends exactly at
        // the panel's edge still passes.
        EXPECT_LE(d.Place.Left + d.Place.Width, panel.Width) << d.Name;
        EXPECT_LE(d.Place.Top + d.Place.Height, panel.Height) << d.Name;
    }
}

TEST(FormDesign, TheSettingsPanelsControlsThatTakeTheFocusHaveOneKeyboardOrder) {
    std::vector<int> orders;
    for (const ControlDesign& d : ControlDesigns()) {
        const bool takesFocus = d.Kind == ControlKind::Edit || d.Kind == ControlKind::RadioGroup ||
                                d.Kind == ControlKind::Button || d.Kind == ControlKind::CheckBox;
        // Checks both directions: a control that takes the focus must have an order, and a label,
        // image or panel must not.
        EXPECT_EQ(d.TabOrder.has_value(), takesFocus) << d.Name;
        if (d.TabOrder) {
            EXPECT_EQ(d.Parent, DesignParent::SetteiPanel) << d.Name;
            orders.push_back(*d.TabOrder);
        }
    }
    // The rows give 1, 2, 3, 0, 4, 5, because they stand in creation order. Once sorted, comparing
    // with 0 to 5 catches a repeated number as well as a gap.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(*DesignNamed("SetteiButton").TabOrder, 0);
}

// ShownColor has to climb more than one level where needed: PokCountLabel has no colour, nor has
// SetteiPanel, so the form's button face is what shows. A control with its own colour, such as
// PokCountEdit, stops the climb at once.
TEST(FormDesign, AControlWithoutAColourShowsItsParents) {
    const struct {
        const char* name;
        TColor shown;
    } cases[] = {
        {"HizukeS", MaroonColor},           // on the start board
        {"SeisekiData", TealColor},         // on the results board
        {"HizukeE", TealColor},             // its own, the same as its board's
        {"PokCountLabel", ButtonFaceColor}, // on the settings panel, which shows the form's
        {"SakebiCheckBox", ButtonFaceColor},
        {"PokCountEdit", WhiteColor},
        {"TimePanel", TimePanelColor},
        {"IntroPanel", OliveColor},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownColor(DesignNamed(c.name)), c.shown) << c.name;
    }
    EXPECT_TRUE(IsSystemColor(Form1Design().Color));
    EXPECT_FALSE(IsSystemColor(MaroonColor));
}

// Each control that the windows and the rules reach by its role is one row, named as the role is.
TEST(FormDesign, EachRoleIsOneRowOfItsName) {
    // Counts the matches and does not stop at the first, so a role given to two rows shows as 2
    // and a role nobody has as 0.
    const auto rowsOf = [](const DesignRole& role) {
        return std::count_if(ControlDesigns().begin(), ControlDesigns().end(),
                             [&](const ControlDesign& d) { return d.Role == role; });
    };
    const struct {
        DesignRole role;
        std::string_view name;
    } cases[] = {
        {Control::TimePanel, "TimePanel"},
        {Control::IntroPanel, "IntroPanel"},
        {Control::KokubanS, "KokubanS"},
        {Control::KokubanE, "KokubanE"},
        {Control::SetteiPanel, "SetteiPanel"},
        {Control::SeisekiData, "SeisekiData"},
        {Control::MisstouchData, "MisstouchData"},
        {Control::KohyoMessage, "KohyoMessage"},
        {Button::SetteiButton, "SetteiButton"},
        {Button::CancelButton, "CancelButton"},
        {Edit::PokCountEdit, "PokCountEdit"},
        {Edit::LimitTimeEdit, "LimitTimeEdit"},
        {Choice::RadioGroup1, "RadioGroup1"},
        {Choice::SakebiCheckBox, "SakebiCheckBox"},
        {Image::GrImage, "GrImage"},
        {Image::TempImage, "TempImage"},
        {Image::DispImage, "DispImage"},
    };
    for (const auto& c : cases) {
        // The two checks work together: one row has the role, and the row of that name has it, so
        // they are the same row.
        EXPECT_EQ(rowsOf(c.role), 1) << c.name;
        EXPECT_EQ(DesignNamed(c.name).Role, c.role) << c.name;
    }
    // The cast relies on the enumerators of Control running from 0 to ControlCount - 1 without
    // gaps.
    for (int i = 0; i < ControlCount; ++i) {
        EXPECT_EQ(DesignOf(static_cast<Control>(i)).Name, NameOf(static_cast<Control>(i)));
    }
    // The labels that name a control beside them, which a screen reader reads for it.
    EXPECT_EQ(DesignNamed("PokCountLabel").LabelFor, DesignRole{Edit::PokCountEdit});
    EXPECT_EQ(DesignNamed("LimitTimeLabel").LabelFor, DesignRole{Edit::LimitTimeEdit});
    EXPECT_EQ(DesignNamed("SakebiLabel").LabelFor, DesignRole{Choice::SakebiCheckBox});
    // KohyoLabel stands beside a text, not a control that takes input, so it keeps the default
    // role.
    EXPECT_EQ(DesignNamed("KohyoLabel").LabelFor, DesignRole{});
}

TEST(FormDesign, TheMenuItemsStartEnabledWithTheirMnemonics) {
    const struct {
        Menu item;
        char mnemonic;
    } cases[] = {{Menu::SetteiMenu, 'C'}, {Menu::StartMenu, 'S'}, {Menu::QuitMenu, 'Q'}};
    for (const auto& c : cases) {
        // Looking an item up must give back the row that carries that same item, so a row in the
        // wrong position shows here.
        EXPECT_EQ(DesignOf(c.item).Item, c.item);
        EXPECT_TRUE(DesignOf(c.item).Enabled) << DesignOf(c.item).Name;
        EXPECT_EQ(MnemonicOf(DesignOf(c.item).Caption), c.mnemonic) << DesignOf(c.item).Name;
    }
    EXPECT_EQ(MnemonicOf(DesignNamed("SetteiButton").Caption), 'Y');
    EXPECT_EQ(MnemonicOf(DesignNamed("CancelButton").Caption), 'C');
    // A caption without an ampersand has no mnemonic, and the result is then 0.
    EXPECT_EQ(MnemonicOf(DesignNamed("RadioGroup1").Caption), 0);
}

// The labels are written from the ranges that the settings panel's checks accept.
TEST(FormDesign, TheSettingsLabelsShowTheRangesTheChecksAccept) {
    // The drawn numbers are written out apart from Settings, so changing a range there fails here
    // until the expected numbers and caption are changed too.
    const struct {
        const char* label;
        NumberRange range;
        NumberRange drawn;
        std::string_view caption;
    } cases[] = {
        {"PokCountLabel", Settings::PokCountRange, {4, 12}, "一度に登場するモグラの最大数（４－１２）"},
        {"LimitTimeLabel", Settings::LimitTimeRange, {10, 60}, "ゲームの時間の秒数（１０－６０）"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesignNamed(c.label).Caption, c.caption);
        EXPECT_EQ(c.range.Least, c.drawn.Least) << c.label;
        EXPECT_EQ(c.range.Most, c.drawn.Most) << c.label;
        EXPECT_TRUE(c.range.Holds(c.range.Least) && c.range.Holds(c.range.Most)) << c.label;
        // The ends belong to the range and their neighbours do not: for 4 to 12, Holds must refuse
        // 3 and 13.
        EXPECT_FALSE(c.range.Holds(c.range.Least - 1) || c.range.Holds(c.range.Most + 1)) << c.label;
    }
}

// A misspelt name in a test thus ends in an exception and not in some other control's row. The
// cast to void discards the result, as only the throw matters.
TEST(FormDesign, AskingForAControlItDoesNotHaveThrows) {
    EXPECT_THROW((void)DesignNamed("Timer1"), std::out_of_range);
    EXPECT_THROW((void)DesignNamed(""), std::out_of_range);
}

struct GroupCase {
    TSize group;
    int textHeight;
};

class RadioItems : public ::testing::TestWithParam<GroupCase> {};

// Asks RadioItemPlace for the items one by one and compares each with the first and with its
// successor, so the rules hold at any size without fixed coordinates.
TEST_P(RadioItems, StackBelowTheCaptionWithoutGapsAndStayInsideTheGroup) {
    const GroupCase c = GetParam();
    const int n = RadioGroup1ItemCount;
    const TRect first = RadioItemPlace(0, n, c.group, c.textHeight);
    EXPECT_GT(first.Top, c.textHeight) << "the first item covers the caption";
    for (int i = 0; i < n; ++i) {
        const TRect item = RadioItemPlace(i, n, c.group, c.textHeight);
        EXPECT_GT(item.Height(), 0) << i;
        EXPECT_GE(item.Left, 1) << i;
        EXPECT_LT(item.Right, c.group.Width) << i;
        EXPECT_EQ(item.Height(), first.Height()) << i;
        if (i + 1 < n) {
            // Bottom is the first line below an item, so equality with the next Top means neither
            // a gap nor an overlap.
            EXPECT_EQ(RadioItemPlace(i + 1, n, c.group, c.textHeight).Top, item.Bottom) << i;
        }
    }
    // What the items leave over is shared above and below them, not all put at the bottom.
    const int below = c.group.Height - RadioItemPlace(n - 1, n, c.group, c.textHeight).Bottom;
    // The caption is taken to end one pixel below its text: with a text height of 13, a first item
    // at 16 leaves 16 - 14 = 2 above.
    const int above = first.Top - (c.textHeight + 1);
    EXPECT_LE(std::abs(below - above), 5);
}

// The larger groups are the design's size times 1.5, rounded up, and times 2. The second case
// keeps the size and enlarges only the text, which leaves the items less room.
INSTANTIATE_TEST_SUITE_P(Sizes, RadioItems,
                         ::testing::Values(GroupCase{{353, 201}, 13}, // the design at 96 dpi
                                           GroupCase{{353, 201}, 17}, GroupCase{{530, 302}, 20}, // 144 dpi
                                           GroupCase{{706, 402}, 26}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             const GroupCase& c = info.param;
                             // Gives names such as 353x201_text13. GoogleTest wants them unique
                             // and made of letters, digits and underscores, and the text height is
                             // what separates the two cases of the same size.
                             return std::to_string(c.group.Width) + "x" + std::to_string(c.group.Height) +
                                    "_text" + std::to_string(c.textHeight);
                         });

} // namespace
} // namespace pokopon
