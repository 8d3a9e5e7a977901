#pragma once

#include "platform/FontSpec.h"

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pokopon {

// The Japanese families installed here, best first, for text whose named family is missing:
// Debian's fontconfig maps no Windows family name to any of them by itself. A proportional
// family's, and a fixed-pitch family's (IsFixedPitchFamily), as the Windows build's font
// substitutes have them.
inline const QStringList JapaneseFallbackFamilies = {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};
inline const QStringList FixedPitchFallbackFamilies = {"IPAGothic", "Noto Sans Mono CJK JP", "IPAPGothic",
                                                       "Noto Sans CJK JP"};

// The families of the installed faces, under every name a face gives, as fontconfig lists them.
class InstalledFamilies {
  public:
    InstalledFamilies();
    [[nodiscard]] bool Contains(const QString& family) const;

  private:
    QSet<QString> names_;
};

// Where a font takes the glyphs that its face lacks.
enum class Glyphs {
    // From its one face only: for the game's own texts, which that face has whole. Qt then
    // searches no other faces for the font, which costs more than the rest of its start-up.
    OneFace,
    // From any installed face, as Qt finds them: for what a player types.
    AnyFace,
};

// A font that names `family` first and then the installed Japanese families, so that full-width
// text never falls through to a face without those glyphs. It names only families that are
// installed; where none is, it names them all and Qt finds what it can.
QFont FontWithFallbacks(const QString& family, const InstalledFamilies& installed = {},
                        Glyphs glyphs = Glyphs::OneFace);

// The font the form names, with the fallbacks, at its pixel size.
QFont ToQFont(const FontSpec& spec, const InstalledFamilies& installed = {}, Glyphs glyphs = Glyphs::OneFace);

} // namespace pokopon
