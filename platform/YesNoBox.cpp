#include "YesNoBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

namespace pokopon {

bool AskYesNo(const QString& caption, const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    // The game speaks Japanese whatever the desktop's language: the buttons read as they do on a
    // Japanese desktop.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pokopon
