/*
 * Checks that a font requested under an unknown family name resolves, as QFontInfo reports it, to
 * a listed Japanese fallback containing the full-width Ｆ.
 */
#include "platform/FontFallbacks.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace pokopon {
namespace {

TEST(FontFallbacks, AMissingFamilyFallsBackToAFaceWithFullWidthLetters) {
    const QFont font = FontWithFallbacks(QStringLiteral("No Such Family Here"));
    EXPECT_TRUE(JapaneseFallbackFamilies.contains(QFontInfo(font).family()))
        << QFontInfo(font).family().toStdString();
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ｆ'));
}

} // namespace
} // namespace pokopon
