#include "FormParts.h"
#include "Unit3.h"

#include "PageHost.h"

#include "drawing/LetterFont.h"
#include "platform/web/PageFonts.h"
#include "ui/shared/FormDesign.h"

#include <span>
#include <string>

using namespace pokopon;
using namespace pokopon::web;

TForm1::TForm1() {
    panelShown_ = DesignOf(Control::SetteiPanel).Visible;
    MakeControls();
    pokopon_form_start(CssFont(LetterFont(), LetterFont().PixelSize).c_str());
}

// The page holds the form's elements as its first show leaves them (FirstShowMarkup): the module
// takes them over, by the places of the menu items and the controls in the design.
void TForm1::MakeControls() {
    pokopon_form_page();
    for (const MenuDesign& menu : MenuDesigns) {
        pokopon_form_menu(static_cast<int>(menu.Item), Text(menu.Name).c_str());
        menusEnabled_[static_cast<std::size_t>(menu.Item)] = menu.Enabled;
        if (!menu.Enabled) {
            pokopon_form_set_enabled(Text(menu.Name).c_str(), 0);
        }
    }
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        pokopon_form_control(static_cast<int>(i), Text(designs[i].Name).c_str(),
                             static_cast<int>(designs[i].Kind));
    }
}
