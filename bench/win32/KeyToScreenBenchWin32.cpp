// keytoscreen-bench-win32: from a key press that whacks a mole to the erased cell painted on the
// window, on Windows: the real TForm1, made as the game's main() makes it, with a client area of
// 1280 by 720, in play with twelve moles, driven by the same message loop as the game's.
//
// Each whack: the clocks run for a moment, so that moles come up and show their letters, then stop,
// so that the board stands still; the keys of the character set are posted to the window as
// WM_KEYDOWN, one at a time, each handled to the last message, until one whacks a mole. That
// press is timed from the moment it was posted to the end of the window procedure's WM_KEYDOWN
// (the cell presented onto DispImage and invalidated) and to the end of the WM_PAINT whose update
// region completed the cell. Then every pixel of the cell, read back from the window, must be
// background; any failure ends the benchmark with an error.
//
//   keytoscreen-bench-win32 [repetitions] [whacks per repetition]     default 5 20
#include "Sampling.h"
#include "Unit3.h"

#include "core/KeyTable.h"
#include "simulation/KeyFor.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace pokopon;

constexpr int FieldWidth = 1280;
constexpr int FieldHeight = 720;
// Long enough for a few play ticks, short of the countdown's second: the clock of the game stands
// still, as the board does between whacks.
constexpr int RunMs = 250;
constexpr int MaxRunsPerWhack = 200;
constexpr int EraseHeight = 41; // the rows a whack clears, from the top of the cell

// The game's window with its timers under the benchmark's hand and its presents noted; what it
// does is the game's own.
class WatchedForm : public TForm1 {
  public:
    WatchedForm() {
        Clocks().SetProbe([this](TimerId timer, int ms) {
            wanted_[Index(timer)] = ms;
            return stopped_ ? 0 : ms;
        });
    }

    void RepaintPlayfield(const TRegion& changed) override {
        for (const TRect& r : changed) {
            Presented.Add(r);
        }
        TForm1::RepaintPlayfield(changed);
    }

    // The timers stand still, or run again at the intervals the game last asked for.
    void StopClocks() { HoldClocks(true); }
    void RunClocks() { HoldClocks(false); }

    // The countdown runs in play only.
    [[nodiscard]] bool InPlay() const { return wanted_[Index(TimerId::Timer2)] > 0; }

    TRegion Presented;

  private:
    static std::size_t Index(TimerId timer) { return timer == TimerId::Timer1 ? 0 : 1; }

    void HoldClocks(bool stopped) {
        stopped_ = stopped;
        const std::array<int, 2> wanted = wanted_;
        Clocks().SetTimerInterval(TimerId::Timer1, wanted[Index(TimerId::Timer1)]);
        Clocks().SetTimerInterval(TimerId::Timer2, wanted[Index(TimerId::Timer2)]);
    }

    std::array<int, 2> wanted_{};
    bool stopped_ = false;
};

// What the window procedure did with the key and the paints after it, taken as each returned.
struct Watch {
    WNDPROC FormProc = nullptr;
    WatchedForm* Form = nullptr;
    HRGN Painted = nullptr;
    double KeyHandledAt = 0;
    double CellPaintedAt = 0;

    void Reset() {
        SetRectRgn(Painted, 0, 0, 0, 0);
        KeyHandledAt = 0;
        CellPaintedAt = 0;
        Form->Presented.Clear();
    }
};
Watch watch;

HRGN RegionOf(const TRegion& region) {
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const TRect& r : region) {
        HRGN one = CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
        CombineRgn(all, all, one, RGN_OR);
        DeleteObject(one);
    }
    return all;
}

bool Covers(HRGN outer, const TRegion& inner) {
    HRGN rest = RegionOf(inner);
    const bool covered = CombineRgn(rest, rest, outer, RGN_DIFF) == NULLREGION;
    DeleteObject(rest);
    return covered;
}

LRESULT CALLBACK WatchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        HRGN update = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(window, update, FALSE);
        CombineRgn(watch.Painted, watch.Painted, update, RGN_OR);
        DeleteObject(update);
    }
    const LRESULT result = CallWindowProcW(watch.FormProc, window, message, wParam, lParam);
    if (message == WM_KEYDOWN) {
        watch.KeyHandledAt = bench::NowMs();
    } else if (message == WM_PAINT && watch.CellPaintedAt == 0 && !watch.Form->Presented.IsEmpty() &&
               Covers(watch.Painted, watch.Form->Presented)) {
        watch.CellPaintedAt = bench::NowMs();
    }
    return result;
}

// One message as the game's own loop takes it.
void Handle(WatchedForm& form, MSG& message) {
    if (form.IsPanelMessage(message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Every message there is, paints included, until none is left.
void HandleAll(WatchedForm& form) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        Handle(form, message);
    }
}

// The messages of `ms` of real time.
void RunFor(WatchedForm& form, double ms) {
    const double end = bench::NowMs() + ms;
    for (double now = bench::NowMs(); now < end; now = bench::NowMs()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now) + 1, QS_ALLINPUT);
        HandleAll(form);
    }
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "keytoscreen-bench-win32: %s\n", what);
    std::exit(1);
}

// The window placed and sized so that its client area is the field's size, shown, and laid out
// as on its first show.
void ShowWithField(WatchedForm& form) {
    RECT frame{0, 0, FieldWidth, FieldHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE)));
    SetWindowPos(form.Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    form.FormShow();
    HandleAll(form);
    RECT client{};
    GetClientRect(form.Handle(), &client);
    if (client.right != FieldWidth || client.bottom != FieldHeight) {
        Fail("the window's client area is not 1280 by 720");
    }
}

void StartGameWithTwelveMoles(WatchedForm& form) {
    form.Logic().MenuClick(pokopon::Menu::SetteiMenu);
    form.SetEditText(Edit::PokCountEdit, "12");
    form.Logic().ButtonClick(pokopon::Button::SetteiButton);
    form.Logic().MenuClick(pokopon::Menu::StartMenu);
    for (int i = 0; i < 400 && !form.InPlay(); ++i) {
        RunFor(form, 50);
    }
    if (!form.InPlay()) {
        Fail("the game did not reach play");
    }
}

// Whether every pixel of `cell` on the window is the background.
bool ErasedOnWindow(HWND window, const TRegion& cell) {
    const TRect bounds = cell.Bounds();
    const int width = bounds.Right - bounds.Left;
    const int height = bounds.Bottom - bounds.Top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC shown = GetDC(window);
    HDC copy = CreateCompatibleDC(shown);
    HBITMAP picture = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ former = SelectObject(copy, picture);
    BitBlt(copy, 0, 0, width, height, shown, bounds.Left, bounds.Top, SRCCOPY);
    GdiFlush();
    // A DIB's pixel is 0x00RRGGBB; the game's colours are 0x00BBGGRR.
    const std::uint32_t back = BackColorValue;
    const std::uint32_t wanted = ((back & 0xFF) << 16) | (back & 0xFF00) | ((back >> 16) & 0xFF);
    bool erased = true;
    for (int y = bounds.Top; y < bounds.Bottom && erased; ++y) {
        for (int x = bounds.Left; x < bounds.Right && erased; ++x) {
            const std::uint32_t pixel = static_cast<const std::uint32_t*>(
                bits)[static_cast<std::size_t>(y - bounds.Top) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x - bounds.Left)];
            erased = !cell.Contains(x, y) || (pixel & 0xFFFFFF) == wanted;
        }
    }
    SelectObject(copy, former);
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(window, shown);
    return erased;
}

struct Whack {
    double HandledUs;
    double PaintedUs;
};

// Posts each key until one whacks a mole; false when none did, the board left as it was but for
// the misses counted.
bool TryToWhack(WatchedForm& form, const std::vector<unsigned>& keys, Whack& whack) {
    for (const unsigned key : keys) {
        watch.Reset();
        const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        const double postedAt = bench::NowMs();
        PostMessageW(form.Handle(), WM_KEYDOWN, key, 1 | (scanCode << 16));
        HandleAll(form);
        if (form.Presented.IsEmpty()) {
            continue;
        }
        const TRect bounds = form.Presented.Bounds();
        if (bounds.Right - bounds.Left > CellWidth || bounds.Bottom - bounds.Top > EraseHeight) {
            Fail("the key presented more than one cell");
        }
        if (watch.KeyHandledAt == 0 || watch.CellPaintedAt == 0) {
            Fail("the cell was not painted after the key");
        }
        if (!ErasedOnWindow(form.Handle(), form.Presented)) {
            Fail("the cell was not erased on the window when its paint returned");
        }
        whack = {(watch.KeyHandledAt - postedAt) * 1000.0, (watch.CellPaintedAt - postedAt) * 1000.0};
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 5;
    const int whacks = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 20;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WatchedForm form;
    ShowWithField(form);
    StartGameWithTwelveMoles(form);

    watch.Form = &form;
    watch.Painted = CreateRectRgn(0, 0, 0, 0);
    watch.FormProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(form.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingProc)));

    std::vector<unsigned> keys;
    for (int i = 0; i < CharacterSets.at(static_cast<std::size_t>(form.CharacterSetIndex())).CharCount; ++i) {
        keys.push_back(KeyFor(KeyTable.at(static_cast<std::size_t>(i))));
    }

    std::vector<double> handledMeans;
    std::vector<double> paintedMeans;
    std::vector<double> handled;
    std::vector<double> painted;
    for (int r = 0; r < repetitions; ++r) {
        double handledSum = 0;
        double paintedSum = 0;
        for (int w = 0; w < whacks; ++w) {
            Whack whack{};
            bool whacked = false;
            for (int run = 0; run < MaxRunsPerWhack && !whacked; ++run) {
                form.RunClocks();
                RunFor(form, RunMs);
                form.StopClocks();
                HandleAll(form);
                whacked = TryToWhack(form, keys, whack);
            }
            if (!whacked) {
                Fail("no key whacked a mole");
            }
            handled.push_back(whack.HandledUs);
            painted.push_back(whack.PaintedUs);
            handledSum += whack.HandledUs;
            paintedSum += whack.PaintedUs;
        }
        handledMeans.push_back(handledSum / whacks);
        paintedMeans.push_back(paintedSum / whacks);
    }
    bench::PrintHeader();
    bench::PrintAggregates("BM_KeyToScreen/handled", handledMeans, handled);
    bench::PrintAggregates("BM_KeyToScreen/painted", paintedMeans, painted);
    return 0;
}
