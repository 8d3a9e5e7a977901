#pragma once

#include <QLabel>

// A panel that shows its caption and reports a double click.
class Panel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void DoubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLabel::mouseDoubleClickEvent(event);
        emit DoubleClicked();
    }
};
