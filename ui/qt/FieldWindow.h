#pragma once

#include "FormBuilder.h"

// Before the window is first shown: on an X display that takes the field's pixels as they are, the
// playfield's control becomes an X window of its own (ImageView::PutOnOwnWindow) and every control
// that lies on it a window above it, so that the X server keeps each apart from the field. Qt's
// picture of the window then holds the menu bar and those controls, not a second copy of the field.
void PutFieldOnOwnWindow(const FormWidgets& ui);
