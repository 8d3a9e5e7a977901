#include "ExceptionBox.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace pokopon {

void ShowException(const std::exception& error, QWidget* parent) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    QString message = own != nullptr ? own->Message() : QString::fromUtf8(error.what());
    if (!message.isEmpty() && message.back() > u'.') {
        message += u'.';
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace pokopon
