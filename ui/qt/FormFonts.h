#pragma once

#include "platform/qt/FontFallbacks.h"
#include "ui/shared/FormDesign.h"

#include <QFont>

// The fonts of the form's design as this system has them: the family each was designed with
// first, then the Japanese families installed here, at the designed pixel size.
class FormFonts {
  public:
    // The form's own, for the area below the menu bar and for the bar; the boxes keep the desktop's.
    [[nodiscard]] QFont Form() const;
    // A control's, for it and for what it holds (the radio group's items).
    [[nodiscard]] QFont Of(const pokopon::ControlDesign& design) const;

  private:
    pokopon::InstalledFamilies installed_;
};
