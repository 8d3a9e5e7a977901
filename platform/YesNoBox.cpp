#include "YesNoBox.h"

#include <QMessageBox>
#include <QString>

namespace pokopon {

bool AskYesNo(const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pokopon
