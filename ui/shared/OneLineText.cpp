/*
 * Cuts a text at its first line break; without one, npos keeps it whole.
 */
#include "OneLineText.h"

namespace pokopon {

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace pokopon
