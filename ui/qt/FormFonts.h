#pragma once

namespace Ui {
class TForm1;
}

// Gives every control the font of the form's design, or the form's own where the control names
// none: the family it was designed with first, then the Japanese families installed here, at the
// designed pixel size.
void ApplyFormFonts(Ui::TForm1& ui);
