#pragma once

#include <stdexcept>
#include <string>

namespace pokopon {

// The base of the platform's errors. The message (UTF-8) is for the player and may quote what the
// player typed, so it is kept whole as well: what() stops at the first NUL character.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}

    [[nodiscard]] const std::string& Message() const noexcept { return message_; }

  private:
    std::string message_;
};

} // namespace pokopon
