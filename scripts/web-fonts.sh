#!/usr/bin/env bash
# Gives a built page its web fonts: IPAPGothic cut to the characters the game shows, under a name
# of its own ("Pokopon P Gothic"), and IPAGothic, the fixed-pitch face, cut to those the form shows
# in its fixed-pitch family, the boards' labels ("Pokopon Gothic"), with their licence beside them.
# Usage: scripts/web-fonts.sh FOLDER         writes FOLDER/fonts/ (fonts.css, the fonts, their
#                                            licence) and links fonts/fonts.css into
#                                            FOLDER/index.html
#        scripts/web-fonts.sh --inline FILE  writes the fonts into FILE (a single-file page) as
#                                            data: addresses in a <style>, the licence beside FILE
# The characters come from tools/pokopon-glyphs (built here, natively, in the release tree), which
# plays the window's rules to find every text the game shows, and from the page's own files
# (platform/web/, ui/web/: every character beyond ASCII in their code: its boxes' buttons, its
# closing board), which go into the proportional face where it has them.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/web-fonts.sh FOLDER | scripts/web-fonts.sh --inline FILE"
inline=
if [ "${1:-}" = --inline ]; then
  inline=1
  shift
fi
target=${1:?$usage}
page=$([ -n "$inline" ] && echo "$target" || echo "$target/index.html")
[ -f "$page" ] || { echo "web-fonts: $page is missing: build the page first" >&2; exit 2; }

# Every family the page names for its controls and letters ends in the proportional face
# (platform/web/PageFonts.cpp), the one the Linux desktop takes for the design's proportional
# families; a fixed-pitch family's fixed-pitch faces end in the fixed-pitch one, which the desktop
# takes for it.
fonts=/usr/share/fonts/opentype/ipafont-gothic
for source_font in "$fonts/ipagp.ttf" "$fonts/ipag.ttf"; do
  [ -f "$source_font" ] || { echo "web-fonts: $source_font is missing (run scripts/install-deps.sh)" >&2; exit 1; }
done

cmake --preset release >/dev/null
cmake --build --preset release --target pokopon-glyphs >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/tools/pokopon-glyphs | tr -d '\n' >"$work/game.txt"
build/release/tools/pokopon-glyphs --fixed-pitch | tr -d '\n' >"$work/fixed.txt"
find platform/web ui/web -type f \( -name '*.js' -o -name '*.mjs' -o -name '*.html' -o -name '*.css' \
  -o -name '*.cpp' -o -name '*.h' -o -name '*.json' -o -name '*.webmanifest' \) -print0 2>/dev/null |
  xargs -0 -r cat | LC_ALL=C.UTF-8 grep -o '[^ -~[:space:]]' | tr -d '\n' >"$work/page.txt" || true

# The characters of a cut face, as CSS ranges: a browser then fetches it only for text it can show.
ranges() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
from fontTools.ttLib import TTFont
points = sorted(TTFont(sys.argv[1]).getBestCmap())
ranges, start = [], None
for i, p in enumerate(points):
    start = p if start is None else start
    if i + 1 == len(points) or points[i + 1] != p + 1:
        ranges.append(f"U+{start:X}" if start == p else f"U+{start:X}-{p:X}")
        start = None
print(", ".join(ranges))
EOF
}

# FAMILY ORIGINAL FONT-FILE SRC FORMAT: the face's rule.
font_face() {
  printf '/* %s: %s cut to the game'"'"'s characters by scripts/web-fonts.sh; LICENSE-fonts.txt */\n' "$1" "$2"
  printf '@font-face {\n  font-family: "%s";\n  src: %s format("%s");\n  font-display: block;\n  unicode-range: %s;\n}\n' \
    "$1" "$4" "$5" "$(ranges "$3")"
}

# Puts $2 into the page's head, before its first style sheet or script, once.
into_head() {
  /usr/bin/python3 - "$page" "$1" <<'EOF'
import re, sys
path, insert = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
if '@font-face' in text or 'href="fonts/fonts.css"' in text:
    sys.exit(f"web-fonts: {path} has its font already")
at = re.search(r"<link rel=\"stylesheet\"|<style|<script|</head>", text)
if not at:
    sys.exit(f"web-fonts: {path} has no head to put the font in")
open(path, "w", encoding="utf-8").write(text[: at.start()] + insert + "\n" + text[at.start():])
EOF
}

# Each face: its family, the original's, its file, the original's file, its characters, and those
# it takes where it has them.
faces=("Pokopon P Gothic|IPAPGothic|pokopon-pgothic|$fonts/ipagp.ttf|$work/game.txt|$work/page.txt"
  "Pokopon Gothic|IPAGothic|pokopon-gothic|$fonts/ipag.ttf|$work/fixed.txt|")
css=
for face in "${faces[@]}"; do
  IFS='|' read -r family original file source characters maybe <<<"$face"
  tools/subset-font.py "$source" "$work/$file" "$characters" "$family" ${maybe:+"$maybe"}
  format=$([ "$(head -c4 "$work/$file")" = wOF2 ] && echo woff2 || echo woff)
  if [ -n "$inline" ]; then
    src="url(\"data:font/$format;base64,$(base64 -w0 "$work/$file")\")"
  else
    mkdir -p "$target/fonts"
    cp "$work/$file" "$target/fonts/$file.$format"
    src="url(\"$file.$format\")"
  fi
  css+=$(font_face "$family" "$original" "$work/$file" "$src" "$format")$'\n'
  echo "web-fonts: $family ($(stat -c %s "$work/$file") bytes of $format) in $page"
done

if [ -n "$inline" ]; then
  into_head "<style>
$css</style>"
  cp ui/web/fonts/LICENSE-fonts.txt "$(dirname "$page")/"
else
  printf '%s' "$css" >"$target/fonts/fonts.css"
  cp ui/web/fonts/LICENSE-fonts.txt "$target/fonts/"
  # No preload: a face is fetched only where no installed face draws the page's texts (the page
  # looks before its first show, ui/web/form.js).
  into_head "<link rel=\"stylesheet\" href=\"fonts/fonts.css\">"
fi
