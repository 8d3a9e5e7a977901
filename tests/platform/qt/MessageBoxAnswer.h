#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace pokopon::testing {

// What a message box showed, read while it was open.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttonTexts;
};

// Reads the message box that the code under test is about to show, once its loop runs, and hands
// it to `answer` to close it.
inline void AnswerNextMessageBox(ShownBox& shown, std::function<void(QMessageBox&)> answer) {
    QTimer::singleShot(0, [&shown, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        QPushButton* defaultButton = box->defaultButton();
        QStringList texts;
        for (QAbstractButton* b : box->buttons()) {
            texts << b->text();
        }
        texts.sort();
        shown = {box->windowTitle(),
                 box->text(),
                 box->icon(),
                 box->standardButtons(),
                 defaultButton != nullptr ? box->standardButton(defaultButton) : QMessageBox::NoButton,
                 texts};
        answer(*box);
    });
}

inline std::function<void(QMessageBox&)> Click(QMessageBox::StandardButton button) {
    return [button](QMessageBox& box) { box.button(button)->click(); };
}

} // namespace pokopon::testing
