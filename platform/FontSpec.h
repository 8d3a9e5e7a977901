#pragma once

#include <string>

namespace pokopon {

// A font as the form names it: a family (UTF-8, as on Japanese Windows), a character height in
// pixels at 96 dots per inch, bold or not. Each platform finds the face: the family where it is
// installed, a Japanese face that has the full-width letters and digits where it is not.
struct FontSpec {
    std::string Family;
    int PixelSize = 12;
    bool Bold = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

} // namespace pokopon
