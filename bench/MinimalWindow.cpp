// minimal-window: the yardstick for the game's start-up and memory. The least a Qt Widgets program
// does to put a window on the screen: an application, one plain window, full-screen as the game's
// is where no window manager runs, shown, painted once. Prints what it measured as startup-probe
// does, then stays a moment, so that a watcher from outside sees the window too.
//
// With --text the window also shows what the game's first picture shows in text, and no more: a
// menu bar with its three captions and one panel with the start board's two captions, in the
// installed Japanese face at the form's and the board's sizes, as the game shows them. The game's
// start-up against this one is what its own code costs beyond drawing that text.
//
//   minimal-window <launch time as EPOCHREALTIME> [--text]
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <string_view>

namespace {

void AddStartBoardText(QWidget& window) {
    auto* menus = new QMenuBar(&window);
    QFont menuFont(QStringLiteral("IPAPGothic"));
    menuFont.setPixelSize(12);
    menus->setFont(menuFont);
    for (const char* caption : {"設定(&C)", "開始(&S)", "終了(&Q)"}) {
        menus->addMenu(QString::fromUtf8(caption));
    }
    menus->adjustSize();
    auto* board = new QWidget(&window);
    board->setAutoFillBackground(true);
    board->setPalette(QPalette(QColor(0x80, 0, 0)));
    auto* rows = new QVBoxLayout(board);
    const auto caption = [&](const char* text, int pixelSize, const QColor& colour) {
        auto* label = new QLabel(QString::fromUtf8(text), board);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(pixelSize);
        label->setFont(font);
        label->setWordWrap(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        rows->addWidget(label);
    };
    caption("◎◎◎◎◎◎ ぽこぽん ◎◎◎◎◎◎", 21, Qt::yellow);
    caption("　これは、モグラたたきのゲームです。次々と現われるモグラさんたちの胸に表示されるアルファベット"
            "を、キーボードから入力してください。できるだけ速く正確に入力するほど得点がアップします。それで"
            "はがんばってね。",
            19, Qt::white);
    board->setGeometry(424, 226, 433, 233);
}

} // namespace

int main(int argc, char** argv) {
    const double launchedAt = probe::LaunchedAt(argc, argv);
    const bool withText = argc > 2 && std::string_view(argv[2]) == "--text";
    probe::Mark("main", launchedAt);
    QApplication app(argc, argv);
    probe::Mark("app", launchedAt);
    QWidget window;
    // The geometry, for where no window manager runs to act on the full-screen state.
    window.setGeometry(window.screen()->geometry());
    if (withText) {
        AddStartBoardText(window);
    }
    probe::Mark("window", launchedAt);
    const probe::FirstPaint watch(window, [launchedAt] {
        probe::Mark("painted", launchedAt);
        probe::PrintMemoryAndEndLine();
        QTimer::singleShot(1000, [] { QCoreApplication::exit(0); });
    });
    window.showFullScreen();
    probe::Mark("shown", launchedAt);
    return app.exec();
}
