// The settings panel's controls, which the window leaves out of its first picture: made once that
// picture is painted, or as soon as something asks for them, and holding what the first show set.
#include "Unit3.h"

#include "platform/win32/Utf16.h"
#include "ui/shared/FormDesign.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pokopon {
namespace {

BOOL CALLBACK NoteEditText(HWND child, LPARAM found) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (std::wstring(kind) == L"Edit") {
        wchar_t text[64] = {};
        GetWindowTextW(child, text, 64);
        reinterpret_cast<std::vector<std::string>*>(found)->push_back(Utf8(text));
    }
    return TRUE;
}

// The texts of the window's edits, in the order they were made.
std::vector<std::string> EditTexts(HWND form) {
    std::vector<std::string> texts;
    EnumChildWindows(form, NoteEditText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Handles what the window's thread has to do, until `done` holds or two seconds have passed.
template <typename Done>
bool PumpUntil(Done done) {
    const ULONGLONG end = GetTickCount64() + 2000;
    MSG message{};
    while (!done() && GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return done();
}

class SettingsPanel : public ::testing::Test {
  protected:
    void TearDown() override {
        form_.reset();
        MSG quit{};
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
};

TEST_F(SettingsPanel, IsMadeOnceTheFirstPictureIsPaintedWithWhatTheFirstShowSetInIt) {
    form_->Show();
    EXPECT_TRUE(EditTexts(form_->Handle()).empty()) << "the panel's edits were made before the first picture";
    const GameState& s = form_->Logic().State();
    ASSERT_TRUE(PumpUntil([&] { return !EditTexts(form_->Handle()).empty(); }));
    EXPECT_EQ(EditTexts(form_->Handle()), (std::vector{std::to_string(s.PokCount), std::to_string(s.LimitTime)}));
    EXPECT_EQ(form_->CharacterSetIndex(), 4);
    EXPECT_FALSE(form_->SoundsOn());
}

TEST_F(SettingsPanel, IsMadeAtOnceWhenThePlayerOpensItFirst) {
    form_->Show();
    form_->Logic().MenuClick(pokopon::Menu::SetteiMenu);
    EXPECT_EQ(EditTexts(form_->Handle()).size(), 2U);
    EXPECT_EQ(form_->EditText(Edit::PokCountEdit), std::to_string(form_->Logic().State().PokCount));
    EXPECT_EQ(form_->CharacterSetIndex(), 4);
    // A choice made there is what the rules read.
    form_->SetItemIndex(2);
    EXPECT_EQ(form_->CharacterSetIndex(), 2);
}

} // namespace
} // namespace pokopon
