// pokopon-glyphs: prints every character the game shows, so that the page's web font is cut to
// exactly those characters. It reads the form's design and the key table, and plays the real
// window rules against plain controls to catch each caption, box and error text where it is made:
// a text added to the game reaches the font without a list kept by hand.
//
// Output: the characters in code point order, on one line. With --fixed-pitch, only those shown in
// a fixed-pitch family of the form (the boards' labels), for the page's fixed-pitch face.
#include "core/Countdown.h"
#include "drawing/LetterFont.h"
#include "platform/ExceptionBox.h"
#include "platform/FixedPitchFaces.h"
#include "tests/support/FakeControls.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormLogic.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace pokopon;

// Code points of UTF-8 text; a malformed sequence is a fault in the game's texts.
std::set<char32_t> CodePoints(std::string_view text) {
    std::set<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            throw std::runtime_error("not UTF-8: " + std::string(text));
        }
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            point =
                (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        points.insert(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

std::string Utf8(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

class Glyphs {
  public:
    explicit Glyphs(bool fixedPitchOnly) : fixedPitchOnly_(fixedPitchOnly) {}

    // A text shown in `family`.
    void Add(std::string_view text, std::string_view family) {
        if (fixedPitchOnly_ && !IsFixedPitchFamily(family)) {
            return;
        }
        for (const char32_t point : CodePoints(text)) {
            points_.insert(point);
        }
    }
    void Print() const {
        std::string line;
        for (const char32_t point : points_) {
            line += Utf8(point);
        }
        std::puts(line.c_str());
    }

  private:
    bool fixedPitchOnly_;
    std::set<char32_t> points_;
};

template <class Role> std::string_view FamilyOf(Role role) {
    return DesignOf(role).Font.Family;
}

// The boxes' text is the form's font's.
std::string_view BoxFamily() {
    return Form1Design().Font.Family;
}

// The form's controls as plain values, noting each text as it is shown.
class NotingControls : public testing::FakeControls {
  public:
    explicit NotingControls(Glyphs& glyphs) : glyphs_(glyphs) {}

    void SetCaption(Control control, const std::string& caption) override {
        glyphs_.Add(caption, FamilyOf(control));
        FakeControls::SetCaption(control, caption);
    }
    void SetEditText(Edit edit, const std::string& text) override {
        glyphs_.Add(text, FamilyOf(edit));
        FakeControls::SetEditText(edit, text);
    }
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override {
        glyphs_.Add(caption + text, BoxFamily());
        FakeControls::AskYesNo(caption, text, std::move(answered));
    }
    void ShowError(const std::string& text) override {
        glyphs_.Add(ShortenedInMiddle(text), BoxFamily());
        FakeControls::ShowError(text);
    }

  private:
    Glyphs& glyphs_;
};

void RunUntilIdle(testing::FakeControls& ui, FormLogic& form) {
    ui.RunTimersUntil(ui.NowMs + 10 * 60 * 1000, [&](TimerId timer) {
        timer == TimerId::Timer1 ? form.Timer1Timer() : form.Timer2Timer();
        return form.State().Phase != PhaseIdle;
    });
}

void Type(testing::FakeControls& ui, const std::string& count, const std::string& time) {
    ui.TextOf(Edit::PokCountEdit) = count;
    ui.TextOf(Edit::LimitTimeEdit) = time;
}

// Every text the window's rules show: the start, a game played to its end, one broken off, the
// settings' refusals and errors, the questions of quitting and closing, and every results board.
void PlayTheRules(Glyphs& glyphs) {
    NotingControls ui(glyphs);
    FormLogic form(ui, ui, ui, [] { return 1u; });
    form.FormShow({1000, 700});

    form.MenuClick(Menu::SetteiMenu);
    Type(ui, "3", "30");
    form.ButtonClick(Button::SetteiButton);
    Type(ui, "x", "30");
    form.ButtonClick(Button::SetteiButton);
    Type(ui, std::string(2 * ErrorBoxMaxChars, '9') + "x", "30");
    form.ButtonClick(Button::SetteiButton);
    Type(ui, "4", "10");
    form.ButtonClick(Button::SetteiButton);

    form.MenuClick(Menu::StartMenu);
    RunUntilIdle(ui, form);
    form.MenuClick(Menu::StartMenu);
    ui.RunTimersUntil(ui.NowMs + 8000, [&](TimerId timer) {
        timer == TimerId::Timer1 ? form.Timer1Timer() : form.Timer2Timer();
        return true;
    });
    form.TimePanelDblClick();

    form.MenuClick(Menu::QuitMenu);
    form.FormClose([] {});

    // The results board of every score, miss count, game length and character set that gives
    // another comment: a game of 10 seconds reaches every band with fewer than 200 points.
    GameState& s = form.State();
    s.LimitTime = 10;
    for (int kind = 0; kind < RadioGroup1ItemCount; ++kind) {
        ui.ItemIndexValue = kind;
        for (int points = 0; points < 200; ++points) {
            for (int misses = 0; misses <= points / 5 + 1; ++misses) {
                s.Points = points;
                s.MissTouches = misses;
                ShowResults(s, form.Ops());
            }
        }
    }
}

void AddDesign(Glyphs& glyphs) {
    const FormDesign& form = Form1Design();
    glyphs.Add(form.Caption, form.Font.Family);
    for (const MenuDesign& menu : MenuDesigns) {
        glyphs.Add(menu.Caption, form.Font.Family);
    }
    for (const ControlDesign& control : ControlDesigns()) {
        glyphs.Add(control.Caption, control.Font.Family);
    }
    for (int item = 0; item < RadioGroup1ItemCount; ++item) {
        glyphs.Add(RadioGroup1Item(item), FamilyOf(Choice::RadioGroup1));
    }
    for (const std::string_view letter : KeyTable) {
        glyphs.Add(letter, LetterFont().Family);
    }
    // What a player types shows in the edits, and in the error box that refuses it.
    for (char c = 0x20; c < 0x7F; ++c) {
        glyphs.Add(std::string_view(&c, 1), FamilyOf(Edit::PokCountEdit));
        glyphs.Add(std::string_view(&c, 1), BoxFamily());
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool fixedPitchOnly = argc == 2 && std::string_view(argv[1]) == "--fixed-pitch";
    if (argc > 2 || (argc == 2 && !fixedPitchOnly)) {
        std::fputs("usage: pokopon-glyphs [--fixed-pitch]\n", stderr);
        return 2;
    }
    try {
        Glyphs glyphs(fixedPitchOnly);
        AddDesign(glyphs);
        PlayTheRules(glyphs);
        glyphs.Print();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pokopon-glyphs: %s\n", error.what());
        return 1;
    }
    return 0;
}
