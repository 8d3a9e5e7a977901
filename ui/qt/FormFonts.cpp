#include "FormFonts.h"

QFont FormFonts::Form() const {
    return pokopon::ToQFont(pokopon::Form1Design().Font, installed_);
}

QFont FormFonts::Of(const pokopon::ControlDesign& design) const {
    // What a player types may hold characters that the game's own face lacks.
    const bool typedInto = design.Kind == pokopon::ControlKind::Edit;
    return pokopon::ToQFont(design.Font, installed_,
                            typedInto ? pokopon::Glyphs::AnyFace : pokopon::Glyphs::OneFace);
}
