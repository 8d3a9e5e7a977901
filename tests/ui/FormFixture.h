#pragma once

#include "platform/Timer.h"
#include "ui/qt/Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace pokopon::testing {

// Answers the next modal box from inside its own loop, as a player would, and remembers its text.
// The answer waits on the game's own kind of timer, so that it comes at the same moment of the
// game on the virtual time of the round tests as on real time.
struct BoxAnswer {
    QString caption;
    QString text;
    bool seen = false;
    std::unique_ptr<Timer> after;
};

inline void AnswerNextBox(BoxAnswer& answer, QMessageBox::StandardButton button, int afterMs = 50) {
    answer.after = std::make_unique<Timer>([&answer, button] {
        answer.after->SetInterval(0);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answer.seen = true;
        answer.caption = box->windowTitle();
        answer.text = box->text();
        box->button(button)->click();
    });
    answer.after->SetInterval(afterMs);
}

// Processes events until `done` holds or `ms` have passed. It is asked after each pass of the
// event loop: on virtual time a pass moves the clock to the next expiry, and a phase may last only
// a few of them.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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
        // The window lays itself out at its first exposure, which an X server sends when it has
        // mapped the window, some passes of the event loop later; off screen it comes at once.
        WaitFor([this] { return form.Field().GrImage().Width() > 0; }, 10000);
        // The new window is made the active one, with the keyboard focus, a few messages later (by
        // a compositor, or by the X server where no window manager runs); the tests of the focus
        // and the keys begin there.
        form.activateWindow();
        WaitFor([this] { return QGuiApplication::focusWindow() == form.windowHandle(); }, 10000);
    }
    bool MenusEnabled() const {
        return ui.SetteiMenu->isEnabled() && ui.StartMenu->isEnabled() && ui.QuitMenu->isEnabled();
    }
    bool MenusDisabled() const {
        return !ui.SetteiMenu->isEnabled() && !ui.StartMenu->isEnabled() && !ui.QuitMenu->isEnabled();
    }
    void OpenSettings() { ui.SetteiMenu->trigger(); }
    void Confirm(const QString& count, const QString& time) {
        ui.PokCountEdit->setText(count);
        ui.LimitTimeEdit->setText(time);
        QTest::mouseClick(ui.SetteiButton, Qt::LeftButton);
    }
};

} // namespace pokopon::testing
