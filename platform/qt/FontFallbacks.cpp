#include "FontFallbacks.h"

namespace pokopon {

QFont FontWithFallbacks(const QString& family) {
    QFont font;
    font.setFamilies(QStringList{family} + JapaneseFallbackFamilies);
    return font;
}

QFont ToQFont(const FontSpec& spec) {
    QFont font = FontWithFallbacks(QString::fromStdString(spec.Family));
    font.setPixelSize(spec.PixelSize);
    font.setBold(spec.Bold);
    return font;
}

} // namespace pokopon
