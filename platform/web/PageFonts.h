#pragma once

#include "platform/FontSpec.h"

#include <span>
#include <string>

namespace pokopon {

// The Japanese faces that have the full-width letters and digits, best first: those of Japanese
// Windows, of macOS and iPadOS, of ChromeOS and Android, then the IPA faces, which a Debian desktop
// has. Each is a whole Japanese face (every character of JIS X 0208), so that any one of them
// installed has every character the game shows.
[[nodiscard]] std::span<const char* const> JapaneseFaces();

// The face shipped with the page (scripts/web-fonts.sh), cut to the game's characters, for a
// system with none of JapaneseFaces.
inline constexpr const char* ShippedFace = "Pokopon P Gothic";

// A CSS font-family list of the faces a system may have installed: `family` (UTF-8, as the form
// names it) first, then JapaneseFaces, each quoted.
[[nodiscard]] std::string CssInstalledFamilies(const std::string& family);

// The font-family list the page's texts are written in: CssInstalledFamilies, then ShippedFace,
// then the browser's sans-serif face.
[[nodiscard]] std::string CssFamilies(const std::string& family);

// A CSS font shorthand for `font` at `pixelSize` CSS pixels, with the families of CssFamilies.
[[nodiscard]] std::string CssFont(const FontSpec& font, int pixelSize);

} // namespace pokopon
