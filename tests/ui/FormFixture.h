#pragma once

#include "ui/qt/Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace pokopon::testing {

// Answers the next modal box from inside its own loop, as a player would, and remembers its text.
struct BoxAnswer {
    QString caption;
    QString text;
    bool seen = false;
};

inline void AnswerNextBox(BoxAnswer& answer, QMessageBox::StandardButton button, int afterMs = 50) {
    QTimer::singleShot(afterMs, [&answer, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answer.seen = true;
        answer.caption = box->windowTitle();
        answer.text = box->text();
        box->button(button)->click();
    });
}

// Processes events until `done` holds or `ms` have passed.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// The real window at a known client size: 1000 by 700 under the menu bar.
struct ShownForm {
    TForm1 form;
    const FormWidgets& ui = form.Controls();
    GameState& s = form.State();

    ShownForm() {
        const int menuHeight = form.menuBar()->sizeHint().height();
        form.SetWorkArea(QRect(0, 0, 1000, 700 + menuHeight));
        form.show();
        QCoreApplication::processEvents();
    }
    bool MenusEnabled() const {
        return ui.SetteiMenu->isEnabled() && ui.StartMenu->isEnabled() && ui.QuitMenu->isEnabled();
    }
    bool MenusDisabled() const {
        return !ui.SetteiMenu->isEnabled() && !ui.StartMenu->isEnabled() && !ui.QuitMenu->isEnabled();
    }
    void OpenSettings() { ui.SetteiMenu->trigger(); }
    void Confirm(const QString& count, const QString& time);
};

} // namespace pokopon::testing
