#pragma once

#include "platform/FontSpec.h"

#include <span>
#include <string>

namespace pokopon {

// The Japanese faces that have the full-width letters and digits, best first: those of Japanese
// Windows, of macOS and iPadOS, of ChromeOS and Android, then the IPA faces, which a Debian desktop
// has and which the page may carry as web fonts of those names.
[[nodiscard]] std::span<const char* const> JapaneseFaces();

// A CSS font-family list: `family` (UTF-8, as the form names it) first, then JapaneseFaces, then
// the browser's sans-serif face, each quoted.
[[nodiscard]] std::string CssFamilies(const std::string& family);

// A CSS font shorthand for `font` at `pixelSize` CSS pixels, with the families of CssFamilies.
[[nodiscard]] std::string CssFont(const FontSpec& font, int pixelSize);

} // namespace pokopon
