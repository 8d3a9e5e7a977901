#include "ExceptionBox.h"

#include "Exception.h"
#include "MessageBoxes.h"

namespace pokopon {

namespace {

// The start of each UTF-8 character: a byte that is not a continuation byte.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += StartsCharacter(byte) ? 1 : 0;
    }
    return count;
}

// The byte offset of character `index` (the size for one past the last).
std::size_t OffsetOfCharacter(const std::string& text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) {
            if (seen == index) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

} // namespace

std::string ExceptionBoxText(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    std::string message = own != nullptr ? own->Message() : std::string(error.what());
    // A multi-byte character ends in a continuation byte, which sorts above '.' as the character
    // itself does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string ShortenedInMiddle(const std::string& text, std::size_t maxChars) {
    const std::size_t count = CharacterCount(text);
    if (count <= maxChars || maxChars < 3) {
        return text;
    }
    const std::size_t kept = maxChars - 1; // one character for the ellipsis
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    return text.substr(0, OffsetOfCharacter(text, head)) + "…" + text.substr(OffsetOfCharacter(text, count - tail));
}

void ShowException(const std::exception& error) {
    ShowErrorBox(ShortenedInMiddle(ExceptionBoxText(error)));
}

} // namespace pokopon
