// pokopon-page-form: prints the page's form as its first show leaves it, for the build to write
// into index.html: `style` the style sheet that places it, `form` its elements. The state is the
// window's own rules', played against plain controls.
#include "FirstShowMarkup.h"

#include "platform/Scale.h"
#include "tests/support/FakeControls.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormLogic.h"

#include <cstdio>
#include <string_view>

using namespace pokopon;

namespace {

FirstShowState FirstShown() {
    testing::FakeControls controls;
    FormLogic logic(
        controls, controls, controls, [] { return 0u; }, PresentTo::Window);
    // Any client area: the style places what depends on it.
    const ControlSize design{Form1Design().Place.Width, Form1Design().Place.Height};
    logic.FormShow(design, Scale::FromRatio(1));
    FirstShowState shown;
    shown.Controls = controls.Widgets;
    shown.EditTexts = controls.EditTexts;
    shown.ItemIndex = controls.ItemIndexValue;
    shown.FieldColor = logic.State().BackColor;
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what != "style" && what != "form") {
        std::fputs("usage: pokopon-page-form style|form\n", stderr);
        return 2;
    }
    const std::string text = what == "style" ? FirstShowStyle() : FirstShowMarkup(FirstShown());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
