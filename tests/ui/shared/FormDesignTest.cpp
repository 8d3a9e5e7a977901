#include "ui/shared/FormDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace pokopon {
namespace {

bool HoldsControls(const ControlDesign& d) {
    return d.Kind == ControlKind::Panel &&
           (d.Name == "KokubanS" || d.Name == "KokubanE" || d.Name == "SetteiPanel");
}

TEST(FormDesign, NamesAreUniqueAndParentsComeBeforeTheirControls) {
    std::set<std::string_view> seen;
    for (const ControlDesign& d : ControlDesigns()) {
        EXPECT_TRUE(seen.insert(d.Name).second) << d.Name << " twice";
        if (d.Parent != DesignParent::Form) {
            EXPECT_TRUE(seen.contains(NameOf(d.Parent))) << d.Name << " comes before its parent";
            EXPECT_TRUE(HoldsControls(DesignOf(NameOf(d.Parent)))) << d.Name;
        }
    }
}

TEST(FormDesign, EveryControlOnAPanelLiesInsideIt) {
    for (const ControlDesign& d : ControlDesigns()) {
        if (d.Parent == DesignParent::Form) {
            continue;
        }
        const DesignPlace& panel = DesignOf(NameOf(d.Parent)).Place;
        EXPECT_GE(d.Place.Left, 0) << d.Name;
        EXPECT_GE(d.Place.Top, 0) << d.Name;
        EXPECT_LE(d.Place.Left + d.Place.Width, panel.Width) << d.Name;
        EXPECT_LE(d.Place.Top + d.Place.Height, panel.Height) << d.Name;
    }
}

TEST(FormDesign, TheSettingsPanelsControlsThatTakeTheFocusHaveOneKeyboardOrder) {
    std::vector<int> orders;
    for (const ControlDesign& d : ControlDesigns()) {
        const bool takesFocus = d.Kind == ControlKind::Edit || d.Kind == ControlKind::RadioGroup ||
                                d.Kind == ControlKind::Button || d.Kind == ControlKind::CheckBox;
        EXPECT_EQ(d.TabOrder.has_value(), takesFocus) << d.Name;
        if (d.TabOrder) {
            EXPECT_EQ(d.Parent, DesignParent::SetteiPanel) << d.Name;
            orders.push_back(*d.TabOrder);
        }
    }
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(*DesignOf("SetteiButton").TabOrder, 0);
}

TEST(FormDesign, AControlWithoutAColourShowsItsParents) {
    const struct {
        const char* name;
        TColor shown;
    } cases[] = {
        {"HizukeS", MaroonColor},           // on the start board
        {"SeisekiData", TealColor},         // on the results board
        {"HizukeE", TealColor},             // its own, the same as its board's
        {"PokCountLabel", ButtonFaceColor}, // on the settings panel, which shows the form's
        {"SakebiCheckBox", ButtonFaceColor},
        {"PokCountEdit", WhiteColor},
        {"TimePanel", TimePanelColor},
        {"IntroPanel", OliveColor},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownColor(DesignOf(c.name)), c.shown) << c.name;
    }
    EXPECT_TRUE(IsSystemColor(Form1Design().Color));
    EXPECT_FALSE(IsSystemColor(MaroonColor));
}

TEST(FormDesign, AskingForAControlItDoesNotHaveThrows) {
    EXPECT_THROW((void)DesignOf("Timer1"), std::out_of_range);
    EXPECT_THROW((void)DesignOf(""), std::out_of_range);
}

struct GroupCase {
    TSize group;
    int textHeight;
};

class RadioItems : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RadioItems, StackBelowTheCaptionWithoutGapsAndStayInsideTheGroup) {
    const GroupCase c = GetParam();
    const int n = RadioGroup1ItemCount;
    const TRect first = RadioItemPlace(0, n, c.group, c.textHeight);
    EXPECT_GT(first.Top, c.textHeight) << "the first item covers the caption";
    for (int i = 0; i < n; ++i) {
        const TRect item = RadioItemPlace(i, n, c.group, c.textHeight);
        EXPECT_GT(item.Height(), 0) << i;
        EXPECT_GE(item.Left, 1) << i;
        EXPECT_LT(item.Right, c.group.Width) << i;
        EXPECT_EQ(item.Height(), first.Height()) << i;
        if (i + 1 < n) {
            EXPECT_EQ(RadioItemPlace(i + 1, n, c.group, c.textHeight).Top, item.Bottom) << i;
        }
    }
    // What the items leave over is shared above and below them, not all put at the bottom.
    const int below = c.group.Height - RadioItemPlace(n - 1, n, c.group, c.textHeight).Bottom;
    const int above = first.Top - (c.textHeight + 1);
    EXPECT_LE(std::abs(below - above), 5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RadioItems,
                         ::testing::Values(GroupCase{{353, 201}, 13}, // the design at 96 dpi
                                           GroupCase{{353, 201}, 17}, GroupCase{{530, 302}, 20}, // 144 dpi
                                           GroupCase{{706, 402}, 26}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             const GroupCase& c = info.param;
                             return std::to_string(c.group.Width) + "x" + std::to_string(c.group.Height) +
                                    "_text" + std::to_string(c.textHeight);
                         });

} // namespace
} // namespace pokopon
