#include "ExceptionBox.h"

#include "Exception.h"
#include "MessageBoxes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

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

// The byte offset just past the character that starts at `offset`.
std::size_t NextCharacter(const std::string& text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && !StartsCharacter(text[offset]));
    return offset;
}

// The lines of one paragraph, each of which fits, but for a character wider than the box on its
// own.
void BreakParagraph(const std::string& paragraph, const LineFits& fits, std::vector<std::string>& lines) {
    std::string rest = paragraph;
    while (!rest.empty()) {
        // The most whole characters that fit, and at least one.
        std::size_t limit = NextCharacter(rest, 0);
        while (limit < rest.size()) {
            const std::size_t next = NextCharacter(rest, limit);
            if (!fits(std::string_view(rest).substr(0, next))) {
                break;
            }
            limit = next;
        }
        if (limit >= rest.size()) {
            break;
        }
        // A space just past the limit breaks there too: the line before it is full.
        const std::size_t space = rest.rfind(' ', limit);
        if (space != std::string::npos && space > 0) {
            lines.push_back(rest.substr(0, space));
            rest.erase(0, space + 1);
        } else {
            lines.push_back(rest.substr(0, limit));
            rest.erase(0, limit);
        }
    }
    lines.push_back(rest);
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
    return text.substr(0, OffsetOfCharacter(text, head)) + "…" +
           text.substr(OffsetOfCharacter(text, count - tail));
}

std::string FittedToBox(const std::string& text, const LineFits& fits, std::size_t lines) {
    lines = std::max<std::size_t>(lines, 1);
    std::vector<std::string> broken;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
        BreakParagraph(text.substr(start, end - start), fits, broken);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (broken.size() > lines) {
        const std::size_t head = lines / 2;
        const std::size_t tail = lines - 1 - head;
        broken.erase(broken.begin() + static_cast<std::ptrdiff_t>(head),
                     broken.end() - static_cast<std::ptrdiff_t>(tail));
        broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(head), "…");
    }
    std::string fitted = broken.front();
    for (std::size_t i = 1; i < broken.size(); ++i) {
        fitted += '\n';
        fitted += broken[i];
    }
    return fitted;
}

void ShowException(const std::exception& error) {
    ShowErrorBox(ShortenedInMiddle(ExceptionBoxText(error)));
}

} // namespace pokopon
