// The boxes on Windows, read and answered from a second thread while they are open, as a player
// would see and answer them.
#include "Win32TestSupport.h"

#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"
#include "platform/MessageBoxes.h"
#include "platform/Timer.h"
#include "platform/win32/Utf16.h"
#include "tests/platform/ErrorBoxTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace pokopon {
namespace {

using testing::BoxAnswer;
using testing::FocusIn;
using testing::PressKey;

// The message text of a box made by MessageBoxW: its static control 0xFFFF on Windows and Wine.
constexpr int MessageTextId = 0xFFFF;

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// What a box showed, read while it was open.
struct ShownBox {
    std::wstring Caption;
    std::wstring Text;
    std::vector<std::wstring> Buttons; // sorted
    bool HasIcon = false;
    bool YesIsTheDefault = false;
    HWND Owner = nullptr;
};

ShownBox Read(HWND box) {
    ShownBox shown;
    shown.Caption = TextOf(box);
    shown.Text = TextOf(GetDlgItem(box, MessageTextId));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        const std::wstring kind = className;
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (kind == L"Button" && (style & WS_VISIBLE) != 0) {
            shown.Buttons.push_back(TextOf(child));
        } else if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
            shown.HasIcon |= SendMessageW(child, STM_GETICON, 0, 0) != 0;
        }
    }
    std::sort(shown.Buttons.begin(), shown.Buttons.end());
    // By the button's own style: Wine's DM_GETDEFID names IDOK whatever the buttons.
    const HWND yes = GetDlgItem(box, IDYES);
    shown.YesIsTheDefault =
        yes != nullptr && (GetWindowLongW(yes, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    shown.Owner = GetWindow(box, GW_OWNER);
    return shown;
}

// Reads the box, then closes it with its only button.
std::function<void(HWND)> ReadThenOk(ShownBox& shown) {
    return [&shown](HWND box) {
        shown = Read(box);
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            if (std::wstring(className) == L"Button") {
                PostMessageW(child, BM_CLICK, 0, 0);
            }
        }
    };
}

TEST(ErrorBox, ShowsTheTextUnderTheApplicationTitleWithTheErrorIconAndOneButton) {
    ShownBox shown;
    BoxAnswer answer(L"pokopon", ReadThenOk(shown));
    ShowErrorBox("'abc' は整数ではありません.");
    answer.Join();
    ASSERT_TRUE(answer.Found());
    EXPECT_TRUE(answer.ClosedInTime());
    EXPECT_EQ(shown.Caption, L"pokopon");
    EXPECT_EQ(shown.Text, L"'abc' は整数ではありません.");
    EXPECT_TRUE(shown.HasIcon);
    EXPECT_EQ(shown.Buttons.size(), 1u);
}

TEST(ErrorBox, ShowsTheWholeMessagePastNulCharacters) {
    ShownBox shown;
    BoxAnswer answer(L"pokopon", ReadThenOk(shown));
    ShowException(EConvertError(std::string("'1") + '\0' + "2' は整数ではありません"));
    answer.Join();
    EXPECT_EQ(shown.Text, L"'1 2' は整数ではありません.");
}

// How the box's text control shows its text: the words wider than it, which it cuts at its edge
// (it wraps lines at their spaces), and whether it wraps any line again, which makes the box taller
// than the lines it was given.
struct TextControlShows {
    std::vector<std::wstring> CutWords;
    bool WrapsAgain = false;
};

TextControlShows ReadTextControl(HWND box) {
    const HWND control = GetDlgItem(box, MessageTextId);
    RECT client{};
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    const HGDIOBJ former = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TextControlShows shows;
    const std::wstring text = TextOf(control);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(L" \n", start), text.size());
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data() + start, static_cast<int>(end - start), &size);
        if (size.cx > client.right) {
            shows.CutWords.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto lines = static_cast<LONG>(std::count(text.begin(), text.end(), L'\n') + 1);
    shows.WrapsAgain = client.bottom > lines * metrics.tmHeight;
    SelectObject(dc, former);
    ReleaseDC(control, dc);
    return shows;
}

// However long the text, the box stays on the work area, OK button and all, no word of it is cut
// and no line wrapped again: a long number is broken into lines, and lines beyond what the area
// holds give way to "…" between the text's ends. Prose that the area holds shows whole.
TEST(ErrorBox, StaysWithinTheWorkAreaWhateverItsText) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (const auto& c : testing::ErrorBoxTexts()) {
        SCOPED_TRACE(c.Name);
        RECT place{};
        TextControlShows control;
        ShownBox shown;
        BoxAnswer answer(L"pokopon", [&](HWND box) {
            GetWindowRect(box, &place);
            control = ReadTextControl(box);
            ReadThenOk(shown)(box);
        });
        ShowErrorBox(c.Text);
        answer.Join();
        ASSERT_TRUE(answer.Found());
        EXPECT_GE(place.left, work.left);
        EXPECT_GE(place.top, work.top);
        EXPECT_LE(place.right, work.right);
        EXPECT_LE(place.bottom, work.bottom);
        EXPECT_TRUE(control.CutWords.empty()) << Utf8(control.CutWords.front());
        EXPECT_FALSE(control.WrapsAgain);
        EXPECT_TRUE(shown.Text.starts_with(Utf16(c.Start)));
        EXPECT_TRUE(shown.Text.ends_with(Utf16(c.End)));
        EXPECT_EQ(shown.Text.find(L"…") != std::wstring::npos, c.Cut);
        if (!c.Cut) {
            std::wstring joined = shown.Text;
            std::replace(joined.begin(), joined.end(), L'\n', L' ');
            EXPECT_EQ(Utf8(joined), c.Text);
        }
    }
}

// A window of the program is active, as the game's window is when it asks or fails: the box
// belongs to it and keeps it from taking input until the box has closed.
TEST(ErrorBox, BelongsToTheActiveWindowAndDisablesItWhileOpen) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                        100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    SetActiveWindow(window);
    ASSERT_EQ(GetActiveWindow(), window) << "no window can be made active here";
    ShownBox shown;
    BOOL enabledWhileOpen = TRUE;
    BoxAnswer answer(L"pokopon", [&](HWND box) {
        enabledWhileOpen = IsWindowEnabled(window);
        ReadThenOk(shown)(box);
    });
    ShowErrorBox("owned");
    answer.Join();
    EXPECT_EQ(shown.Owner, window);
    EXPECT_EQ(enabledWhileOpen, FALSE);
    EXPECT_NE(IsWindowEnabled(window), FALSE);
    DestroyWindow(window);
}

TEST(YesNoBox, ShowsCaptionAndTextWithJapaneseYesAndNoYesTheDefaultAndNoIcon) {
    ShownBox shown;
    BoxAnswer answer(L"お知らせ", [&shown](HWND box) {
        shown = Read(box);
        PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
    });
    AskYesNo("お知らせ", "終わっちゃっていいの？");
    answer.Join();
    ASSERT_TRUE(answer.Found());
    EXPECT_EQ(shown.Caption, L"お知らせ");
    EXPECT_EQ(shown.Text, L"終わっちゃっていいの？");
    EXPECT_EQ(shown.Buttons, (std::vector<std::wstring>{L"いいえ(&N)", L"はい(&Y)"}));
    EXPECT_TRUE(shown.YesIsTheDefault);
    EXPECT_FALSE(shown.HasIcon);
}

struct AnswerCase {
    const char* name;
    std::function<void(HWND box)> act;
    bool yes;

    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class YesNoAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(YesNoAnswer, IsYesOnlyWhenThePlayerChoseYes) {
    BoxAnswer answer(L"お知らせ", GetParam().act);
    const bool yes = AskYesNo("お知らせ", "?");
    answer.Join();
    ASSERT_TRUE(answer.Found());
    EXPECT_TRUE(answer.ClosedInTime());
    EXPECT_EQ(yes, GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YesNoAnswer,
    ::testing::Values(
        AnswerCase{"YesClicked", [](HWND box) { PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0); },
                   true},
        AnswerCase{"NoClicked", [](HWND box) { PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0); }, false},
        AnswerCase{"Enter", [](HWND box) { PressKey(FocusIn(box), VK_RETURN); }, true},
        AnswerCase{"Escape", [](HWND box) { PressKey(FocusIn(box), VK_ESCAPE); }, false},
        AnswerCase{"MnemonicY", [](HWND box) { PostMessageW(FocusIn(box), WM_CHAR, L'y', 1); }, true},
        AnswerCase{"MnemonicN", [](HWND box) { PostMessageW(FocusIn(box), WM_CHAR, L'n', 1); }, false},
        AnswerCase{"Closed", [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }, false},
        AnswerCase{"CloseBox", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Under Wine a box that opened behind another program's window has no button with the focus, and
// takes Enter for IDOK.
TEST(YesNoBox, EnterAnswersYesWhenNoButtonHasTheFocus) {
    bool pressed = false;
    // The focus can only be taken away on the box's own thread: a timer's handler runs there.
    Timer press([&] {
        const HWND box = testing::FindBox(L"お知らせ");
        if (box != nullptr && !pressed) {
            pressed = true;
            SetFocus(nullptr);
            PressKey(box, VK_RETURN);
        }
    });
    BoxAnswer guard(L"お知らせ", [](HWND) {});
    press.SetInterval(10);
    const bool yes = AskYesNo("お知らせ", "?");
    guard.Join();
    press.SetInterval(0);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(guard.ClosedInTime());
    EXPECT_TRUE(yes);
}

// The hook that renames the buttons is gone once the box is: a later box of another kind keeps
// its own buttons.
TEST(YesNoBox, LeavesLaterBoxesAsTheyAre) {
    BoxAnswer answer(L"お知らせ", [](HWND box) { PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0); });
    AskYesNo("お知らせ", "?");
    answer.Join();

    ShownBox shown;
    BoxAnswer later(L"後の箱", [&shown](HWND box) {
        shown = Read(box);
        PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
    });
    MessageBoxW(nullptr, L"?", L"後の箱", MB_YESNOCANCEL | MB_TASKMODAL);
    later.Join();
    EXPECT_EQ(std::count(shown.Buttons.begin(), shown.Buttons.end(), L"はい(&Y)"), 0);
}

} // namespace
} // namespace pokopon
