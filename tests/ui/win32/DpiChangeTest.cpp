// The window told that its monitor's scale changed (WM_DPICHANGED), as Windows tells it when it is
// moved to another monitor: its controls take the sizes and fonts of the new scale, as a window made
// there has them, and back again.
#include "MadeForm.h"

#include "ui/shared/FormDesign.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

namespace pokopon {
namespace {

struct Measured {
    int id;
    SIZE size;
    LONG fontHeight;
    friend bool operator==(const Measured& a, const Measured& b) {
        return a.id == b.id && a.size.cx == b.size.cx && a.size.cy == b.size.cy &&
               a.fontHeight == b.fontHeight;
    }
    friend void PrintTo(const Measured& m, std::ostream* os) {
        *os << m.id << " " << m.size.cx << "x" << m.size.cy << " font " << m.fontHeight;
    }
};

// The size of each control with a window, and the height its font asks for, by its identifier: a
// designed control's is 1000 and its place in the design.
std::vector<Measured> Controls(HWND form) {
    std::vector<Measured> measured;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto note = [&](HWND window) {
            RECT r{};
            GetWindowRect(window, &r);
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
            measured.push_back({GetDlgCtrlID(window), {r.right - r.left, r.bottom - r.top}, font.lfHeight});
        };
        note(child);
        for (HWND inner = GetWindow(child, GW_CHILD); inner != nullptr;
             inner = GetWindow(inner, GW_HWNDNEXT)) {
            note(inner);
        }
    }
    return measured;
}

using DpiChange = MadeForm;

TEST_F(DpiChange, GivesEveryControlTheSizeAndFontOfTheNewScaleAndBack) {
    HWND form = form_->Handle();
    const std::vector<Measured> atStart = Controls(form);
    ASSERT_FALSE(atStart.empty());
    RECT place{};
    GetWindowRect(form, &place);
    const auto tell = [&](int dpi) {
        SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
    };

    // The system's, which a window starts at where every monitor has it, as under Wine.
    HDC screen = GetDC(nullptr);
    const int startDpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const int other = startDpi == 144 ? 192 : 144;
    tell(other);
    const std::vector<Measured> moved = Controls(form);
    ASSERT_EQ(moved.size(), atStart.size());
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ControlDesign& d = designs[i];
        if (d.Kind == ControlKind::Image) {
            continue;
        }
        const auto found = std::find_if(moved.begin(), moved.end(), [&](const Measured& m) {
            return m.id == 1000 + static_cast<int>(i);
        });
        ASSERT_NE(found, moved.end()) << d.Name;
        EXPECT_EQ(found->size.cx, MulDiv(d.Place.Width, other, 96)) << d.Name;
        EXPECT_EQ(found->size.cy, MulDiv(d.Place.Height, other, 96)) << d.Name;
        EXPECT_EQ(found->fontHeight, -MulDiv(d.Font.PixelSize, other, 96)) << d.Name;
    }
    RECT now{};
    GetWindowRect(form, &now);
    EXPECT_TRUE(EqualRect(&now, &place)) << "the window takes the rectangle suggested";

    tell(startDpi);
    EXPECT_EQ(Controls(form), atStart) << "back at the scale it started at, as it started";
}

} // namespace
} // namespace pokopon
