/*
 * Builds the letters' bold QFont, sized in pixels so resolution cannot scale it.
 */
#include "LetterFont.h"

#include "platform/FontFallbacks.h"

namespace pokopon {

QFont LetterFont() {
    QFont font = FontWithFallbacks(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(LetterPixelSize);
    font.setBold(true);
    return font;
}

} // namespace pokopon
