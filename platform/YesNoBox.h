#pragma once

class QString;
class QWidget;

namespace pokopon {

// A modal question with Yes and No buttons and no icon; Yes is the default button. True when the
// player answered Yes; closing the box or pressing Escape answers No.
bool AskYesNo(const QString& caption, const QString& text, QWidget* parent = nullptr);

} // namespace pokopon
