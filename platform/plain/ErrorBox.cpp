// Without a window there is no box to show: the error box's text goes to standard error, where
// whoever runs the program reads it.
#include "platform/MessageBoxes.h"

#include <iostream>

namespace pokopon {

void ShowErrorBox(const std::string& text) {
    std::cerr << ApplicationTitle << ": " << text << '\n';
}

} // namespace pokopon
