#pragma once

// What the page's files share: texts as the page takes them and the ids of the radio group's items.

#include <string>
#include <string_view>

namespace pokopon::web {

inline std::string Text(std::string_view text) {
    return std::string(text);
}

inline std::string RadioItemId(int index) {
    return "RadioItem" + std::to_string(index);
}

} // namespace pokopon::web
