/*
 * The requested family leads; the Japanese ones supply glyphs it lacks.
 */
#include "FontFallbacks.h"

namespace pokopon {

QFont FontWithFallbacks(const QString& family) {
    QFont font;
    font.setFamilies(QStringList{family} + JapaneseFallbackFamilies);
    return font;
}

} // namespace pokopon
