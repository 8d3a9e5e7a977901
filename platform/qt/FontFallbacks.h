#pragma once

#include "platform/FontSpec.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace pokopon {

// The Japanese families installed here, best first, for text whose named family is missing:
// Debian's fontconfig maps no Windows family name to any of them by itself.
inline const QStringList JapaneseFallbackFamilies = {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};

// A font that asks for `family` first and then for the installed Japanese families, so that
// full-width text never falls through to a face without those glyphs.
QFont FontWithFallbacks(const QString& family);

// The font the form names, with the fallbacks, at its pixel size.
QFont ToQFont(const FontSpec& spec);

} // namespace pokopon
