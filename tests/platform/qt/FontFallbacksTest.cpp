#include "platform/qt/FontFallbacks.h"

#include "core/KeyTable.h"
#include "drawing/LetterFont.h"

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

TEST(FontFallbacks, LetterFontHasEveryCharacterTheMolesShow) {
    const QFontMetrics metrics(ToQFont(LetterFont()));
    for (const std::string_view c : KeyTable) {
        EXPECT_TRUE(metrics.inFontUcs4(QString::fromUtf8(c.data(), std::ssize(c)).toUcs4().front())) << c;
    }
}

} // namespace
} // namespace pokopon
