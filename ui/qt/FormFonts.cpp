#include "FormFonts.h"

#include "platform/qt/FontFallbacks.h"
#include "ui/shared/FormDesign.h"
#include "ui_Unit3.h"

#include <stdexcept>
#include <string>

namespace {

// Qt passes no font on into a widget that a style sheet styles, nor into what that widget holds
// (the radio group's items): every widget inside takes it here. The design lists the controls
// before what they hold, so a control with a font of its own sets it after its parent's.
void SetFontWithin(QWidget& control, const QFont& font) {
    control.setFont(font);
    for (QWidget* inside : control.findChildren<QWidget*>()) {
        inside->setFont(font);
    }
}

} // namespace

void ApplyFormFonts(Ui::TForm1& ui) {
    // The form's font goes below the menu bar, which keeps the desktop's, as the boxes do.
    const pokopon::FontSpec& formFont = pokopon::Form1Design().Font;
    const pokopon::InstalledFamilies installed;
    SetFontWithin(*ui.ClientArea, pokopon::ToQFont(formFont, installed));
    for (const pokopon::ControlDesign& design : pokopon::ControlDesigns()) {
        // What a player types may hold characters that the game's own face lacks.
        const bool typedInto = design.Kind == pokopon::ControlKind::Edit;
        if (design.Font == formFont && !typedInto) {
            continue;
        }
        auto* control = ui.ClientArea->findChild<QWidget*>(QString::fromUtf8(design.Name));
        if (control == nullptr) {
            throw std::logic_error("the form has no control " + std::string(design.Name));
        }
        SetFontWithin(*control, pokopon::ToQFont(design.Font, installed,
                                                typedInto ? pokopon::Glyphs::AnyFace : pokopon::Glyphs::OneFace));
    }
}
