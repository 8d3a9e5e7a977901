#include "FontFallbacks.h"

#include "platform/FixedPitchFaces.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace pokopon {

namespace {

// fontconfig compares family names without regard to case or blanks.
QString Folded(const QString& family) {
    QString folded = family.toCaseFolded();
    folded.remove(QLatin1Char(' '));
    return folded;
}

} // namespace

// For each family that no face has, Qt has fontconfig sort every face against it, again for each
// script of the text: with the form's Windows families missing, that was most of the window's
// start-up. Qt's own check (QFontDatabase::hasFamily) has fontconfig match a pattern per name,
// which costs as much; one listing of every face's names costs less than a single such match.
InstalledFamilies::InstalledFamilies() {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> all(FcPatternCreate(), &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> names(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                             &FcObjectSetDestroy);
    if (!all || !names) {
        return;
    }
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(FcFontList(nullptr, all.get(), names.get()),
                                                                        &FcFontSetDestroy);
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(faces->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            names_.insert(Folded(QString::fromUtf8(reinterpret_cast<const char*>(name))));
        }
    }
}

bool InstalledFamilies::Contains(const QString& family) const {
    return names_.contains(Folded(family));
}

QFont FontWithFallbacks(const QString& family, const InstalledFamilies& installed, Glyphs glyphs) {
    const QStringList named =
        QStringList{family} +
        (IsFixedPitchFamily(family.toStdString()) ? FixedPitchFallbackFamilies : JapaneseFallbackFamilies);
    QStringList families;
    for (const QString& candidate : named) {
        if (installed.Contains(candidate)) {
            families << candidate;
        }
    }
    QFont font;
    if (families.isEmpty()) {
        font.setFamilies(named);
        return font;
    }
    font.setFamilies(families);
    if (glyphs == Glyphs::OneFace) {
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

QFont ToQFont(const FontSpec& spec, const InstalledFamilies& installed, Glyphs glyphs) {
    QFont font = FontWithFallbacks(QString::fromStdString(spec.Family), installed, glyphs);
    font.setPixelSize(spec.PixelSize);
    font.setBold(spec.Bold);
    return font;
}

} // namespace pokopon
