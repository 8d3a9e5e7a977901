#pragma once

#include "Unit3.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pokopon {

// The game's window as the game makes it, laid out as on its first show: its controls, menu and
// fonts are there to read, the settings panel's among them (the window makes those once its first
// picture is painted). Shown on the screen and painted only where a test asks for it.
class MadeForm : public ::testing::Test {
  protected:
    enum class Showing {
        LaidOut,
        // Shown as the game shows it, and painted.
        OnScreen,
    };

    void SetUp() override { Remake(); }
    void TearDown() override { End(); }

    // A new window in place of the one there was.
    void Remake(Showing showing = Showing::LaidOut) {
        End();
        form_ = std::make_unique<TForm1>();
        if (showing == Showing::OnScreen) {
            form_->Show();
            UpdateWindow(form_->Handle());
        } else {
            form_->FormShow();
        }
        form_->FillSettingsPanel();
    }

    // Every window inside the form with its text.
    [[nodiscard]] std::vector<std::pair<HWND, std::wstring>> Children() const {
        std::vector<std::pair<HWND, std::wstring>> children;
        EnumChildWindows(form_->Handle(), NoteChild, reinterpret_cast<LPARAM>(&children));
        return children;
    }

    std::unique_ptr<TForm1> form_;

  private:
    static BOOL CALLBACK NoteChild(HWND child, LPARAM found) {
        wchar_t text[256] = {};
        GetWindowTextW(child, text, 256);
        reinterpret_cast<std::vector<std::pair<HWND, std::wstring>>*>(found)->emplace_back(child, text);
        return TRUE;
    }

    void End() {
        form_.reset();
        // The window's end posts the quit message, which would end the next message loop here.
        MSG quit{};
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
};

} // namespace pokopon
