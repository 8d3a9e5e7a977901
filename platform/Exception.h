#pragma once

#include <QString>

#include <stdexcept>

namespace pokopon {

// The base of the platform's errors. The message is for the player and may quote what the player
// typed, so it is kept whole as well: what() stops at the first NUL character.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    [[nodiscard]] const QString& Message() const noexcept { return message_; }

  private:
    QString message_;
};

} // namespace pokopon
