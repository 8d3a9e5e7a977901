#pragma once

#include <string>
#include <string_view>

namespace pokopon {

// The window's named controls that the game and the window's rules place, show and fill. Their
// names are romanised Japanese: Kokuban (黒板) the boards, S the start board and E the results
// board; Settei (設定) settings; Seiseki (成績) the score; Misstouch (ミスタッチ) the count of miss
// touches; Kohyo (講評) the comment; Intro the banner while the moles greet; Time the banner of
// the seconds left. The window's other controls (its menu items, buttons, edits, choices and
// pictures) have roles of the same names beside the form's design. The whole glossary is in
// docs/architecture.md, "The form's names".
enum class Control {
    TimePanel,
    IntroPanel,
    KokubanS,
    KokubanE,
    SetteiPanel,
    SeisekiData,
    MisstouchData,
    KohyoMessage,
};
inline constexpr int ControlCount = static_cast<int>(Control::KohyoMessage) + 1;

// The control's name on the form.
constexpr std::string_view NameOf(Control control) {
    switch (control) {
    case Control::TimePanel:
        return "TimePanel";
    case Control::IntroPanel:
        return "IntroPanel";
    case Control::KokubanS:
        return "KokubanS";
    case Control::KokubanE:
        return "KokubanE";
    case Control::SetteiPanel:
        return "SetteiPanel";
    case Control::SeisekiData:
        return "SeisekiData";
    case Control::MisstouchData:
        return "MisstouchData";
    case Control::KohyoMessage:
        return "KohyoMessage";
    }
    return "";
}

struct ControlSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const ControlSize&, const ControlSize&) = default;
};

// A control as plain values, for the windows that have no screen.
struct ShownControl {
    std::string Caption;
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    ControlSize Size;
};

class ControlOps {
  public:
    virtual ~ControlOps() = default;

    virtual void SetCaption(Control control, const std::string& caption) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void Move(Control control, int left, int top) = 0;
    [[nodiscard]] virtual ControlSize SizeOf(Control control) = 0;
};

// What the settings panel's controls hold, read at the moment it matters.
class SettingsOps {
  public:
    virtual ~SettingsOps() = default;

    // SakebiCheckBox: sounds are played only while it is checked.
    [[nodiscard]] virtual bool SoundsOn() = 0;
    // RadioGroup1's item index, the character set; -1 when no item is checked.
    [[nodiscard]] virtual int CharacterSetIndex() = 0;
};

} // namespace pokopon
