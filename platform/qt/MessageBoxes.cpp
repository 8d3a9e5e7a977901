// The error box and the Yes/No question on Qt, owned by the active window.
#include "platform/MessageBoxes.h"

#include "platform/ExceptionBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace pokopon {

namespace {

// The width the box's label takes beside its icon, margins and spacing: what the box's layout needs
// for a label of one word, less that word.
int LabelWidthBeside(QMessageBox& box, const QLabel& label) {
    const QString word(40, u'x');
    box.setText(word);
    box.layout()->activate();
    return box.layout()->totalMinimumSize().width() - QFontMetrics(label.font()).horizontalAdvance(word);
}

// The text as it fits the box on the available area of its screen. The box is as wide as half the
// screen, at most 500 pixels, where its text is wider, and wraps its label at spaces within that,
// while a longer word (a long number) widens it past the screen: lines kept within the label's
// width, measured in its font, are not wrapped again, and so count once in its height. A quarter of
// the height is left for the button, the caption and the margins.
std::string FittedToScreen(const std::string& text, QMessageBox& box) {
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label != nullptr ? label->font() : box.font());
    const int beside = label != nullptr ? LabelWidthBeside(box, *label)
                                        : box.iconPixmap().width() + 2 * metrics.horizontalAdvance(u'W');
    const int width = std::min(area.width() / 2, 500) - beside;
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
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8(YesButtonCaption));
    box.button(QMessageBox::No)->setText(QString::fromUtf8(NoButtonCaption));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pokopon
