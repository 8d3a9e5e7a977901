// A page's form shown smaller where the screen has too little room for its boards and panels.
#include "ui/shared/FormFit.h"
#include "ui/shared/FormLogic.h"
#include "tests/support/FakeControls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace pokopon::testing {
namespace {

constexpr std::initializer_list<Control> Panels = {Control::SetteiPanel, Control::KokubanS, Control::KokubanE,
                                                   Control::IntroPanel};

// How many of the panels the first show leaves wholly inside a client area.
int PanelsInside(ControlSize area) {
    FakeControls ui;
    FormLogic form{ui, ui, ui, [] { return std::uint32_t{1}; }};
    form.FormShow(area);
    int inside = 0;
    for (const Control c : Panels) {
        const FakeControls::Widget& w = ui.Of(c);
        inside += w.Left >= 0 && w.Top >= 0 && w.Left + w.Size.Width <= area.Width &&
                          w.Top + w.Size.Height <= area.Height
                      ? 1
                      : 0;
    }
    return inside;
}

TEST(RoomForPanels, IsTheLeastClientAreaWithEveryPanelInside) {
    const ControlSize room = RoomForPanels();
    EXPECT_EQ(PanelsInside(room), static_cast<int>(Panels.size()));
    EXPECT_LT(PanelsInside({room.Width - 1, room.Height}), static_cast<int>(Panels.size()));
    EXPECT_LT(PanelsInside({room.Width, room.Height - 1}), static_cast<int>(Panels.size()));
}

struct FitCase {
    const char* name;
    ControlSize available;
    double pixelRatio;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitFactorFor : public ::testing::TestWithParam<FitCase> {};

// Shown at the factor, the room lies inside what is available, the factor is as large as that
// allows to a dot per inch, and the playfield's scale is a whole number of dots per inch.
TEST_P(FitFactorFor, ShowsTheRoomInsideAtWholeDotsPerInch) {
    const FitCase& c = GetParam();
    const ControlSize room = RoomForPanels();
    const double f = FitFactor(c.available, c.pixelRatio);
    ASSERT_GT(f, 0.0);
    ASSERT_LE(f, 1.0);
    EXPECT_LE(room.Width * f, c.available.Width + 1e-9);
    EXPECT_LE(room.Height * f, c.available.Height + 1e-9);
    const double dpi = f * c.pixelRatio * 96;
    EXPECT_NEAR(dpi, static_cast<double>(static_cast<long long>(dpi + 0.5)), 1e-9);
    if (f < 1.0) {
        const double larger = (dpi + 1) / (c.pixelRatio * 96);
        EXPECT_TRUE(room.Width * larger > c.available.Width || room.Height * larger > c.available.Height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitFactorFor,
    ::testing::Values(FitCase{"PhonePortrait", {390, 803}, 3.0}, FitCase{"PhoneLandscape", {844, 349}, 3.0},
                      FitCase{"TabletPortrait", {820, 1139}, 2.0}, FitCase{"OddRatio", {360, 700}, 2.625},
                      FitCase{"JustTheRoom", {497, 458}, 1.0}, FitCase{"OneShortAtOne", {496, 458}, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitFactor, IsOneWhereTheRoomFits) {
    EXPECT_EQ(FitFactor({1280, 779}, 1.0), 1.0);
    EXPECT_EQ(FitFactor(RoomForPanels(), 1.5), 1.0);
}

} // namespace
} // namespace pokopon::testing
