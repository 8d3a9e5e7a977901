#include "Desktop.h"

#include "ui/shared/FormDesign.h"

#include "core/KeyTable.h"
#include "drawing/LetterFont.h"
#include "platform/MessageBoxes.h"
#include "platform/win32/FontCoverage.h"
#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

namespace pokopon {

namespace {

// The game draws its pictures in 32 bits and leaves the conversion to the screen's to GDI. On a
// screen of palettes (8 bits and fewer) the playfield, the boards and the letters come out black
// under Wine: only the moles' outlines, the menus and the time banner show, and the game cannot be
// played. 15 and 16 bits show it as it is.
constexpr int LeastDepth = 15;

bool CanMakeWindow() {
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) {
        return false;
    }
    DestroyWindow(probe);
    return true;
}

int ScreenDepth() {
    const HDC screen = GetDC(nullptr);
    const int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    return depth;
}

std::string Environment(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return Utf8(value);
}

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Under Wine the desktop is the X display that DISPLAY names: the same words as the game on Linux.
std::string NoWindowLine() {
    if (!UnderWine()) {
        return "pokopon: no window can be made on this desktop: start the game from a desktop session.";
    }
    const std::string display = Environment(L"DISPLAY");
    if (display.empty()) {
        return "pokopon: there is no display to show the game on (DISPLAY is not set): start the game from a "
               "desktop session.";
    }
    return "pokopon: cannot open the display \"" + display + "\": start the game from a desktop session.";
}

NONCLIENTMETRICSW DesktopFonts() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics;
}

// What the box writes with: the desktop's font for message boxes.
bool BoxShows(const std::string& text) {
    return WritesEveryCharacter(DesktopFonts().lfMessageFont, Utf16(text));
}

DesktopProblem TooFewColours(int depth) {
    const std::string bits = std::to_string(depth);
    // The box speaks the game's language where the box's font can write it. Its lines are broken
    // where a Japanese reader breaks them, each short enough for the box not to break it again.
    const std::string japanese = "この画面の色は " + bits +
                                 " ビットしかないため、\nゲームの画面を表示できません。\n\n"
                                 "画面の色を 16 ビット以上にしてから、\nもう一度起動してください。";
    return {"pokopon: this screen shows only " + bits +
                "-bit colour; the game needs a screen of 16-bit colour or more.",
            BoxShows(japanese) ? japanese
                               : "This screen shows only " + bits +
                                     "-bit colour, so the game's screen cannot be shown.\n\n"
                                     "Set the screen to 16-bit colour or more and start the game again."};
}

// The moles' letters as the playfield asks for them.
bool LettersShown() {
    const FontSpec spec = LetterFont();
    LOGFONTW font{};
    font.lfHeight = -spec.PixelSize;
    font.lfWeight = spec.Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    FaceFor(spec.Family).copy(font.lfFaceName, LF_FACESIZE - 1);
    std::wstring letters;
    for (const std::string_view letter : KeyTable) {
        letters += Utf16(std::string(letter));
    }
    return WritesEveryCharacter(font, letters);
}

// The menu bar and the boxes are written by the desktop in faces of its own, which the game leaves
// alone; in a Wine prefix without font substitutes they have no Japanese, though the game's faces
// do. The menus' captions stand for the Japanese of both.
bool DesktopShowsJapanese() {
    std::wstring captions;
    for (const MenuDesign& menu : MenuDesigns) {
        captions += Utf16(std::string(menu.Caption));
    }
    const NONCLIENTMETRICSW fonts = DesktopFonts();
    return WritesEveryCharacter(fonts.lfMenuFont, captions) &&
           WritesEveryCharacter(fonts.lfMessageFont, captions);
}

} // namespace

std::optional<DesktopProblem> DisplayProblem() {
    if (!CanMakeWindow()) {
        return DesktopProblem{NoWindowLine(), {}};
    }
    if (const int depth = ScreenDepth(); depth < LeastDepth) {
        return TooFewColours(depth);
    }
    return std::nullopt;
}

std::optional<DesktopProblem> TextProblem() {
    const bool letters = LettersShown();
    const bool desktop = DesktopShowsJapanese();
    if (letters && desktop) {
        return std::nullopt;
    }
    // In English, which the fonts that are left can write; a paragraph for each, short, as a font
    // without Japanese may space its lines far apart.
    DesktopProblem problem;
    const auto add = [&problem](const std::string& line, const std::string& paragraph) {
        problem.Lines += (problem.Lines.empty() ? "" : "\n") + line;
        problem.BoxText += (problem.BoxText.empty() ? "" : "\n\n") + paragraph;
    };
    if (!letters) {
        add("pokopon: no Japanese font is installed, so the letters on the moles show as empty boxes: "
            "install a Japanese font (under Wine: fonts-ipafont-gothic or fonts-noto-cjk).",
            "No Japanese font is installed, so the letters on the moles show as empty boxes. Install a "
            "Japanese font: on Windows, the Japanese language's fonts; under Wine, fonts-ipafont-gothic "
            "or fonts-noto-cjk.");
    }
    if (!desktop) {
        add("pokopon: the desktop's fonts for menus and boxes have no Japanese, so the menus and the "
            "questions show as empty boxes (under Wine: a font substitute that names a Japanese font for "
            "MS Shell Dlg).",
            "The desktop's fonts for menus and boxes have no Japanese, so the menus and the questions "
            "show as empty boxes. Under Wine, a font substitute that names a Japanese font for MS Shell "
            "Dlg mends that. The menus, from the left: settings, start, quit.");
    }
    return problem;
}

void Tell(const DesktopProblem& problem) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        const std::string text = problem.Lines + "\n";
        DWORD written = 0;
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
    if (!problem.BoxText.empty()) {
        ShowErrorBox(problem.BoxText);
    }
}

} // namespace pokopon
