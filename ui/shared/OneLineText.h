#pragma once

#include <string_view>

namespace pokopon {

// What a one-line edit keeps of a text pasted or dropped into it: the text up to its first line
// break, CR or LF, as an edit on Windows keeps it.
[[nodiscard]] std::string_view FirstLine(std::string_view text);

} // namespace pokopon
