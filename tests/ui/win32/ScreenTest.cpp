// What the game's window puts on the screen, read back from the screen itself: the first picture,
// a present, the field under the start board as a game starts, a box over the field and a resize.
// The window paints the field from GrImage alone.
//
// The screen is read through the screen's own device context. The window's device context would
// not do: under Wine it reads the picture the process keeps of the window, which shows neither a
// window over it nor whether what was painted has reached the X server yet; and PrintWindow has
// the window paint itself anew, into a bitmap, which says what it would paint, not what the screen
// shows.
#include "MadeForm.h"

#include "tests/platform/PixelFixtures.h"
#include "tests/platform/win32/Win32TestSupport.h"

#include "core/GameState.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Surface.h"
#include "ui/shared/FormDesign.h"

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pokopon {
namespace {

using testing::BoxAnswer;
using testing::PixelGrid;
using testing::Snapshot;

TRect ClientRectOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// Where a window lies in the client area of `form`.
TRect PlaceIn(HWND form, HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// The places of the controls shown on the form.
std::vector<TRect> ControlsShown(HWND form) {
    std::vector<TRect> shown;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) != FALSE) {
            shown.push_back(PlaceIn(form, child));
        }
    }
    return shown;
}

// An area of the window's client area as the X screen shows it now. Wine hands what a window has
// painted to the X server each time the window's thread waits for messages: this waits, for no
// time, dispatching nothing.
PixelGrid Shown(HWND window, const TRect& area) {
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    POINT origin{area.Left, area.Top};
    ClientToScreen(window, &origin);
    Bitmap copy(area.Width(), area.Height());
    HDC screen = GetDC(nullptr);
    BitBlt(DeviceContextOf(copy.PlatformSurface()), 0, 0, area.Width(), area.Height(), screen, origin.x,
           origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    PixelGrid shown = Snapshot(copy);
    shown.Area = area;
    return shown;
}

PixelGrid Filled(const TRect& area, TColor color) {
    return {area, std::vector<TColor>(static_cast<std::size_t>(area.Width() * area.Height()), color)};
}

// What the field should show of an area of its picture: the background while it is blank (its
// pixels hold nothing then, and are not read), else GrImage.
PixelGrid Presented(const Playfield& field, const TRect& area) {
    if (const std::optional<TColor> blank = field.Blank()) {
        return Filled(area, *blank);
    }
    return Snapshot(field.GrImage(), area);
}

// Where the field shows through in an area: not under the controls shown on it.
std::vector<bool> Uncovered(HWND form, const TRect& area) {
    std::vector<bool> uncovered(static_cast<std::size_t>(area.Width() * area.Height()), true);
    for (const TRect& control : ControlsShown(form)) {
        const TRect covered = control.Intersected(area);
        for (int y = covered.Top; y < covered.Bottom; ++y) {
            for (int x = covered.Left; x < covered.Right; ++x) {
                uncovered[static_cast<std::size_t>((y - area.Top) * area.Width() + (x - area.Left))] = false;
            }
        }
    }
    return uncovered;
}

// The pixels of the field that no control covers and the screen shows otherwise than `expected`:
// empty when there are none, else how many and the first.
std::string Mismatch(HWND form, const PixelGrid& shown, const PixelGrid& expected) {
    if (shown.Area != expected.Area) {
        return "the screen was read elsewhere than expected";
    }
    const TRect& area = expected.Area;
    const std::vector<bool> uncovered = Uncovered(form, area);
    int count = 0;
    std::ostringstream first;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (uncovered[static_cast<std::size_t>((y - area.Top) * area.Width() + (x - area.Left))] &&
                shown.At(x, y) != expected.At(x, y) && count++ == 0) {
                first << " first at " << x << "," << y << ": shown " << std::hex << shown.At(x, y)
                      << ", expected " << expected.At(x, y);
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

// Of the memory pages that hold a picture's pixels, how many the process has in memory: a page
// that nothing has written or read has no memory behind it. Under Wine the pages are Linux's, whose
// transparent huge pages may bring a whole 2 MiB block into memory at once, across the picture's
// edge when a neighbour is written: so only the pages of blocks wholly inside the picture count.
struct PagesInMemory {
    std::size_t Resident = 0;
    std::size_t Counted = 0;
};

PagesInMemory PixelPagesInMemory(const Bitmap& picture) {
    constexpr std::uintptr_t Block = std::uintptr_t{2} << 20;
    const Surface& surface = picture.PlatformSurface();
    const auto begin = reinterpret_cast<std::uintptr_t>(surface.Bits);
    const std::uintptr_t end =
        begin + static_cast<std::uintptr_t>(surface.Width) * static_cast<std::uintptr_t>(surface.Height) * 4;
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    std::vector<PSAPI_WORKING_SET_EX_INFORMATION> pages;
    for (std::uintptr_t page = (begin + Block - 1) / Block * Block; page < end / Block * Block;
         page += system.dwPageSize) {
        pages.push_back({reinterpret_cast<PVOID>(page), {}});
    }
    PagesInMemory inMemory;
    inMemory.Counted = pages.size();
    if (pages.empty() ||
        QueryWorkingSetEx(GetCurrentProcess(), pages.data(),
                          static_cast<DWORD>(pages.size() * sizeof(pages[0]))) == FALSE) {
        inMemory.Counted = 0;
        return inMemory;
    }
    inMemory.Resident = static_cast<std::size_t>(std::count_if(
        pages.begin(), pages.end(), [](const auto& page) { return page.VirtualAttributes.Valid != 0; }));
    return inMemory;
}

class WhatTheScreenShows : public MadeForm {
  protected:
    void SetUp() override { Remake(Showing::OnScreen); }

    [[nodiscard]] HWND Window() const { return form_->Handle(); }
    [[nodiscard]] FieldOps& Field() { return form_->Logic().Ops().Field; }
    [[nodiscard]] const Playfield& Picture() const { return form_->Logic().Field(); }
    [[nodiscard]] GameState& State() { return form_->Logic().State(); }
    [[nodiscard]] TRect WholeField() const { return Picture().GrImage().ClientRect(); }

    // The field's holes at these points, each presented as a game presents it.
    void PresentHolesAt(const std::vector<POINT>& points) {
        for (auto& record : State().Pokopons) {
            record = std::make_unique<TPokopon>();
        }
        Field().RebuildSprites(State().PokCount);
        for (const POINT& p : points) {
            State().Slot(0).X = p.x;
            State().Slot(0).Y = p.y;
            Field().DrawHole(0);
        }
    }

    // Holes all over the field, a cell apart.
    void PresentHolesEverywhere() {
        std::vector<POINT> points;
        const TRect field = WholeField();
        for (int y = 0; y < field.Bottom + CellHeight; y += CellHeight + 4) {
            for (int x = 0; x < field.Right + CellWidth; x += CellWidth + 4) {
                points.push_back({x, y});
            }
        }
        PresentHolesAt(points);
    }

    void Resize(int width, int height) {
        SetWindowPos(Window(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(Window());
    }

    // The window's field on the screen against what it should show, wherever no control covers it.
    [[nodiscard]] std::string ScreenAgainst(const PixelGrid& expected) const {
        return Mismatch(Window(), Shown(Window(), expected.Area), expected);
    }
    [[nodiscard]] std::string ScreenAgainstPresented() const {
        return ScreenAgainst(Presented(Picture(), WholeField()));
    }
    [[nodiscard]] PixelGrid Background(const TRect& area) const {
        return Filled(area, form_->Logic().State().BackColor);
    }
};

// The first picture is the background, painted in its colour, and writes no picture of the field:
// GrImage is sized but not one page of it is written, even when a window manager sizes the window
// again before the player acts. The first drawing writes the background with it, and from then on
// the screen shows GrImage.
TEST_F(WhatTheScreenShows, TheFirstPictureIsTheBackgroundAndWritesNoPictureOfTheField) {
    const auto expectUnwritten = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(WholeField(), ClientRectOf(Window()));
        EXPECT_EQ(Picture().Blank(), State().BackColor);
        EXPECT_EQ(ScreenAgainst(Background(WholeField())), "");
        const PagesInMemory pages = PixelPagesInMemory(Picture().GrImage());
        ASSERT_GT(pages.Counted, 0u) << "a picture large enough to count its pages";
        EXPECT_EQ(pages.Resident, 0u) << "of " << pages.Counted << " pages";
    };
    expectUnwritten("shown");
    RECT shown{};
    GetWindowRect(Window(), &shown);
    Resize(shown.right - shown.left - 40, shown.bottom - shown.top - 30);
    expectUnwritten("sized again");

    PresentHolesAt({{100, 100}});
    EXPECT_FALSE(Picture().Blank().has_value());
    const PagesInMemory written = PixelPagesInMemory(Picture().GrImage());
    EXPECT_EQ(written.Resident, written.Counted) << "the first drawing writes the whole picture";
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainstPresented(), "");
    const TRect hole{100 - State().CellCenterX, 100 - State().CellCenterY,
                     100 - State().CellCenterX + CellWidth, 100 - State().CellCenterY + CellHeight};
    EXPECT_NE(Shown(Window(), hole), Background(hole)) << "the hole is on the screen";
}

// A present is on the screen once the window has painted what it asked to be repainted, and a
// drawing waits there for its own present.
TEST_F(WhatTheScreenShows, ADrawingReachesTheScreenWithItsPresent) {
    PresentHolesAt({{100, 100}, {300, 200}});
    UpdateWindow(Window());
    const PixelGrid presented = Presented(Picture(), WholeField());
    EXPECT_EQ(ScreenAgainst(presented), "");

    Field().SinkAt(100, 100);
    ASSERT_NE(Snapshot(Picture().GrImage()), presented) << "GrImage holds the sink";
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainst(presented), "");

    Field().Present();
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainstPresented(), "");
    EXPECT_NE(ScreenAgainst(presented), "") << "the sink is on the screen";
}

// The start board comes off the field when a game starts, and the window paints the field where it
// lay. The field's fill is presented only by the first tick: until then the screen shows there what
// was presented before, not the fill, and so does an exposure of the whole window.
TEST_F(WhatTheScreenShows, UnderTheStartBoardTheLastPresentedPictureUntilTheFirstTick) {
    const std::vector<TRect> controls = ControlsShown(Window());
    ASSERT_EQ(controls.size(), 1u) << "the start board alone";
    const TRect board = controls[0];
    PresentHolesEverywhere();
    UpdateWindow(Window());
    const PixelGrid presented = Presented(Picture(), WholeField());
    ASSERT_NE(Snapshot(Picture().GrImage(), board), Background(board)) << "holes under the board";
    ASSERT_EQ(ScreenAgainst(presented), "");

    form_->Logic().MenuClick(pokopon::Menu::StartMenu);
    form_->Logic().Ops().Clock.SetTimerInterval(TimerId::Timer1, 0); // the first tick waits for the test
    ASSERT_TRUE(ControlsShown(Window()).empty());
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainst(presented), "");
    InvalidateRect(Window(), nullptr, FALSE);
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainst(presented), "") << "an exposure of the whole window";

    form_->Logic().Timer1Timer();
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainstPresented(), "");
    EXPECT_EQ(ScreenAgainst(Background(board)), "") << "the fill where the board was";
}

// A box opened over the field, the close question answered いいえ, leaves the field as it was:
// whether the screen keeps what the box covered, as Wine does, or the window is asked to paint it
// again, as Windows does where it keeps no picture of the window.
TEST_F(WhatTheScreenShows, ABoxOverTheFieldLeavesItAsItWas) {
    // The box opens in the middle of the window, where the start board would lie between them.
    form_->SetVisible(Control::KokubanS, false);
    PresentHolesEverywhere();
    UpdateWindow(Window());
    const PixelGrid before = Presented(Picture(), WholeField());
    ASSERT_EQ(ScreenAgainst(before), "");

    TRect boxArea;
    bool boxOnScreen = false;
    BoxAnswer box(Utf16("お知らせ"), [&](HWND shownBox) {
        boxArea = PlaceIn(Window(), shownBox);
        const TRect covered = boxArea.Intersected(WholeField());
        // The box paints itself in its own message loop, on the window's thread.
        const double by = testing::NowMs() + BoxAnswer::AppearanceLimitMs;
        while (!covered.IsEmpty() && !boxOnScreen && testing::NowMs() < by) {
            boxOnScreen =
                !Mismatch(Window(), Shown(Window(), covered), Snapshot(Picture().GrImage(), covered)).empty();
            Sleep(10);
        }
        PostMessageW(shownBox, WM_COMMAND, IDNO, 0);
    });
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    box.Join();
    ASSERT_TRUE(box.Found());
    EXPECT_TRUE(box.ClosedInTime());
    EXPECT_TRUE(boxOnScreen) << "the box lay over the field";
    ASSERT_TRUE(IsWindow(Window()));

    // The screen is mended once the window has heard that the box has gone.
    EXPECT_TRUE(testing::PumpUntil([&] { return ScreenAgainst(before).empty(); }, 10000))
        << ScreenAgainst(before);
    const RECT asked{boxArea.Left, boxArea.Top, boxArea.Right, boxArea.Bottom};
    InvalidateRect(Window(), &asked, FALSE);
    UpdateWindow(Window());
    EXPECT_EQ(ScreenAgainst(before), "") << "painted again";
}

// The player resizes the window after a first act, here the settings opened and cancelled (before
// it, a new size lays the window out anew): the picture keeps what still fits, and an area the
// window gains shows the background.
TEST_F(WhatTheScreenShows, AResizeKeepsThePictureAndShowsTheBackgroundInTheAreaGained) {
    HMENU menu = GetMenu(Window());
    for (std::size_t i = 0; i < MenuDesigns.size(); ++i) {
        if (MenuDesigns[i].Name == "SetteiMenu") {
            SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, static_cast<int>(i)), 0), 0);
        }
    }
    form_->Logic().ButtonClick(pokopon::Button::CancelButton);
    PresentHolesEverywhere();
    UpdateWindow(Window());
    PixelGrid kept = Presented(Picture(), WholeField());
    ASSERT_EQ(ScreenAgainst(kept), "");

    RECT start{};
    GetWindowRect(Window(), &start);
    for (const SIZE size :
         {SIZE{700, 450}, SIZE{1000, 650}, SIZE{start.right - start.left, start.bottom - start.top}}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        Resize(size.cx, size.cy);
        const TRect field = ClientRectOf(Window());
        ASSERT_EQ(WholeField(), field);
        PixelGrid expected = Background(field);
        for (int y = 0; y < std::min(field.Bottom, kept.Area.Bottom); ++y) {
            for (int x = 0; x < std::min(field.Right, kept.Area.Right); ++x) {
                expected.Colors[static_cast<std::size_t>(y * field.Width() + x)] = kept.At(x, y);
            }
        }
        EXPECT_EQ(ScreenAgainst(expected), "");
        EXPECT_EQ(ScreenAgainstPresented(), "");
        kept = expected;
    }
}

} // namespace
} // namespace pokopon
