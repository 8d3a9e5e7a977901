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

// Names as the faces give them, in any language and with any case or blanks, count as installed.
TEST(FontFallbacks, InstalledFamiliesKnowEveryNameOfAFace) {
    const InstalledFamilies installed;
    struct Case {
        const char* Family;
        bool Installed;
    };
    for (const Case c : {Case{"IPAPGothic", true}, Case{"ipapgothic", true}, Case{"IPA Pゴシック", true},
                         Case{"IPAPゴシック", true}, Case{"DejaVu Sans", true}, Case{"ＭＳ Ｐゴシック", false},
                         Case{"No Such Family Here", false}, Case{"", false}}) {
        EXPECT_EQ(installed.Contains(QString::fromUtf8(c.Family)), c.Installed) << c.Family;
    }
}

// Qt searches all of fontconfig's faces for each family that none has, for every script of the
// text: a font names only installed families, the asked-for one first where it is there.
TEST(FontFallbacks, AFontNamesOnlyInstalledFamilies) {
    const InstalledFamilies installed;
    const QStringList missing = FontWithFallbacks(QStringLiteral("No Such Family Here"), installed).families();
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(missing.front(), "IPAPGothic");
    for (const QString& family : missing) {
        EXPECT_TRUE(installed.Contains(family)) << family.toStdString();
    }
    EXPECT_EQ(FontWithFallbacks(QStringLiteral("DejaVu Sans"), installed).families().value(0), "DejaVu Sans");
}

TEST(FontFallbacks, OnlyTypedTextTakesGlyphsFromOtherFaces) {
    const InstalledFamilies installed;
    constexpr char32_t NotJapanese = U'\u0639'; // Arabic: DejaVu Sans has it, no Japanese face does
    const QFont own = FontWithFallbacks(QStringLiteral("No Such Family Here"), installed, Glyphs::OneFace);
    const QFont typed = FontWithFallbacks(QStringLiteral("No Such Family Here"), installed, Glyphs::AnyFace);
    EXPECT_FALSE(QFontMetrics(own).inFontUcs4(NotJapanese));
    EXPECT_TRUE(QFontMetrics(typed).inFontUcs4(NotJapanese));
    EXPECT_EQ(QFontInfo(own).family(), QFontInfo(typed).family()) << "one face for both";
}

TEST(FontFallbacks, LetterFontHasEveryCharacterTheMolesShow) {
    const QFontMetrics metrics(ToQFont(LetterFont()));
    for (const std::string_view c : KeyTable) {
        EXPECT_TRUE(metrics.inFontUcs4(QString::fromUtf8(c.data(), std::ssize(c)).toUcs4().front())) << c;
    }
}

} // namespace
} // namespace pokopon
