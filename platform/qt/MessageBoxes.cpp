// The error box and the Yes/No question on Qt, owned by the active window.
#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace pokopon {

void ShowErrorBox(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool AskYesNo(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // The game speaks Japanese whatever the desktop's language: the buttons read as they do on a
    // Japanese desktop.
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8(YesButtonCaption));
    box.button(QMessageBox::No)->setText(QString::fromUtf8(NoButtonCaption));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pokopon
