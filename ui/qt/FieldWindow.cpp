/*
 * Turns the client area's controls native once the field has its own window.
 */
#include "FieldWindow.h"

void PutFieldOnOwnWindow(const FormWidgets& ui) {
    if (!ui.DispImage->PutOnOwnWindow()) {
        return;
    }
    // Direct children suffice: nested controls paint into their parent's window.
    for (QWidget* control : ui.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<ImageView*>(control) == nullptr) {
            control->setAttribute(Qt::WA_NativeWindow);
        }
    }
}
