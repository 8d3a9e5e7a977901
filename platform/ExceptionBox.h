#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace pokopon {

// What the error box says for an exception: its message, to which a full stop is added when the
// message's last character sorts above '.'.
std::string ExceptionBoxText(const std::exception& error);

// The longest text an error box shows, in characters; a longer one keeps its beginning and end
// with "…" between them, so that the box still fits on the screen.
inline constexpr std::size_t ErrorBoxMaxChars = 400;
std::string ShortenedInMiddle(const std::string& text, std::size_t maxChars = ErrorBoxMaxChars);

// Whether a line (UTF-8, whole characters) fits the width of the box, as the box writes it.
using LineFits = std::function<bool(std::string_view line)>;

// The text laid out for a box that holds `lines` lines as wide as `fits` lets them be: a line wider
// than that is broken at its last space within the width, or at the width where it has none (a
// long number); where that makes more than `lines` lines, the middle ones give way to a line "…",
// so that the beginning and the end still show. The box then never outgrows the screen.
std::string FittedToBox(const std::string& text, const LineFits& fits, std::size_t lines);

// The application's standard error box for an exception that escaped a handler, its text
// shortened in the middle where it is long.
void ShowException(const std::exception& error);

// Runs one event handler and shows what it throws in the error box. The exception stops here,
// inside the handler's own frame: unwinding through the platform's event dispatch would leave its
// bookkeeping half done, or cross frames of the operating system that know nothing of C++.
template <class Handler> void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

} // namespace pokopon
