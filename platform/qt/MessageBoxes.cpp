// The error box and the Yes/No question on Qt, owned by the active window.
#include "platform/MessageBoxes.h"

#include "platform/ExceptionBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace pokopon {

namespace {

// The text as it fits the box on the available area of its screen. The box wraps its text at
// spaces within half the screen's width, at most 500 pixels, and lets a longer word (a long number)
// widen it past the screen; lines kept within that width, measured in the box's font, are not
// wrapped again, and so count once in its height. Two full-width letters are left for the margins
// beside the icon, a quarter of the height for the button, the caption and the margins.
std::string FittedToScreen(const std::string& text, const QMessageBox& box) {
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QFontMetrics metrics(box.font());
    const int width =
        std::min(area.width() / 2, 500) - box.iconPixmap().width() - 2 * metrics.horizontalAdvance(u'Ｗ');
    const int height = area.height() * 3 / 4;
    return FittedToBox(
        text,
        [&](std::string_view line) {
            return metrics.horizontalAdvance(
                       QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))) <= width;
        },
        static_cast<std::size_t>(std::max(height / std::max(metrics.lineSpacing(), 1), 1)));
}

} // namespace

void ShowErrorBox(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle), QString(), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setText(QString::fromStdString(FittedToScreen(text, box)));
    box.exec();
}

bool AskYesNo(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // The game speaks Japanese whatever the desktop's language: the buttons read as they do on a
    // Japanese desktop.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pokopon
