#!/usr/bin/env bash
# Writes the page's web fonts into a folder: the IPA fonts cut to the characters the game shows,
# each face to the characters of the design's families that it stands in for, fonts.css with their
# @font-face rules and each design family's list of faces, and the fonts' licence.
# Usage: scripts/web-fonts.sh FOLDER [--inline]
#   --inline puts the fonts into fonts.css as data: addresses, for the single-file page.
# The characters come from tools/pokopon-glyphs (built here, natively, in the release tree), which
# plays the window's rules to find every text, and from the page's own files (platform/web/,
# ui/web/: every character beyond ASCII in their code), whose texts (its boxes' buttons, its
# closing board) are shown in the form's font; those go in where the face has them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/web-fonts.sh FOLDER [--inline]}
inline=${2:-}
[ -z "$inline" ] || [ "$inline" = --inline ] || { echo "web-fonts: unknown option $inline" >&2; exit 2; }

gothic_dir=/usr/share/fonts/opentype/ipafont-gothic
mincho_dir=/usr/share/fonts/opentype/ipafont-mincho

# Each family the design names: the face shipped for it (as the Windows tests' font substitutes
# have it), then the installed faces to try before it, the family itself and its other names first.
declare -A face_of=(
  ["ＭＳ Ｐゴシック"]=pgothic
  ["HGP創英角ﾎﾟｯﾌﾟ体"]=pgothic
  ["HG創英角ﾎﾟｯﾌﾟ体"]=gothic
  ["HG正楷書体-PRO"]=mincho
)
system_gothic='"Hiragino Kaku Gothic ProN", "Hiragino Sans", "Yu Gothic", YuGothic, Meiryo, "Noto Sans CJK JP", "Noto Sans JP", "Source Han Sans JP", IPAPGothic, IPAGothic, "TakaoPGothic", "VL PGothic"'
system_mincho='"Hiragino Mincho ProN", "Yu Mincho", YuMincho, "MS PMincho", "ＭＳ Ｐ明朝", "Noto Serif CJK JP", "Source Han Serif JP", IPAPMincho, IPAMincho'
declare -A generic_for=([pgothic]=sans-serif [gothic]=sans-serif [mincho]=serif)
declare -A installed_for=(
  ["ＭＳ Ｐゴシック"]="\"ＭＳ Ｐゴシック\", \"MS PGothic\", $system_gothic"
  ["HGP創英角ﾎﾟｯﾌﾟ体"]="\"HGP創英角ﾎﾟｯﾌﾟ体\", \"HGPSoeiKakupoptai\", \"ＭＳ Ｐゴシック\", \"MS PGothic\", $system_gothic"
  ["HG創英角ﾎﾟｯﾌﾟ体"]="\"HG創英角ﾎﾟｯﾌﾟ体\", \"HGSoeiKakupoptai\", \"ＭＳ ゴシック\", \"MS Gothic\", IPAGothic, $system_gothic"
  ["HG正楷書体-PRO"]="\"HG正楷書体-PRO\", \"HGSeikaishotaiPRO\", $system_mincho"
)
declare -A source_of=([pgothic]=$gothic_dir/ipagp.ttf [gothic]=$gothic_dir/ipag.ttf [mincho]=$mincho_dir/ipam.ttf)
declare -A family_of=([pgothic]="Pokopon P Gothic" [gothic]="Pokopon Gothic" [mincho]="Pokopon Mincho")

for f in "${source_of[@]}"; do
  [ -f "$f" ] || { echo "web-fonts: $f is missing (run scripts/install-deps.sh)" >&2; exit 1; }
done

cmake --preset release >/dev/null
cmake --build --preset release --target pokopon-glyphs >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/tools/pokopon-glyphs >"$work/glyphs"

# The page's own files, as text: its texts are taken where the face has their characters.
find platform/web ui/web -type f \( -name '*.js' -o -name '*.mjs' -o -name '*.html' -o -name '*.css' \
  -o -name '*.cpp' -o -name '*.h' -o -name '*.json' -o -name '*.webmanifest' \) -print0 2>/dev/null |
  xargs -0 -r cat | LC_ALL=C.UTF-8 grep -o '[^ -~[:space:]]' | tr -d '\n' >"$work/page.txt" || true

while IFS=$'\t' read -r family text; do
  face=${face_of[$family]:-}
  [ -n "$face" ] || { echo "web-fonts: the design names the family $family, which has no face here" >&2; exit 1; }
  printf '%s' "$text" >>"$work/$face.txt"
done <"$work/glyphs"
form_face=${face_of[$(head -n1 "$work/glyphs" | cut -f1)]}

mkdir -p "$out"
cp ui/web/fonts/LICENSE-fonts.txt "$out/"
css="$out/fonts.css"
declare -A shipped=()
{
  echo "/* Made by scripts/web-fonts.sh: the IPA fonts cut to the game's characters (LICENSE-fonts.txt). */"
  for face in pgothic gothic mincho; do
    [ -f "$work/$face.txt" ] || continue
    maybe=()
    [ "$face" != "$form_face" ] || maybe=("$work/page.txt")
    tools/subset-font.py "${source_of[$face]}" "$work/$face.font" "$work/$face.txt" "${family_of[$face]}" ${maybe[@]+"${maybe[@]}"}
    shipped[$face]=1
    kind=$(head -c4 "$work/$face.font")
    format=$([ "$kind" = wOF2 ] && echo woff2 || echo woff)
    file=pokopon-$face.$format
    if [ "$inline" = --inline ]; then
      src="url(\"data:font/$format;base64,$(base64 -w0 "$work/$face.font")\")"
    else
      cp "$work/$face.font" "$out/$file"
      src="url(\"$file\")"
    fi
    ranges=$(/usr/bin/python3 -c '
import sys
points = sorted({ord(c) for c in open(sys.argv[1], encoding="utf-8").read()})
ranges, start = [], None
for i, p in enumerate(points):
    if start is None:
        start = p
    if i + 1 == len(points) or points[i + 1] != p + 1:
        ranges.append(f"U+{start:X}" if start == p else f"U+{start:X}-{p:X}")
        start = None
print(", ".join(ranges))' "$work/$face.txt")
    printf '@font-face {\n  font-family: "%s";\n  src: %s format("%s");\n  font-display: block;\n  unicode-range: %s;\n}\n' \
      "${family_of[$face]}" "$src" "$format" "$ranges"
  done
  while IFS= read -r family; do
    face=${face_of[$family]}
    own=${shipped[$face]:+, \"${family_of[$face]}\"}
    printf '[data-font="%s"] {\n  font-family: %s%s, %s;\n}\n' "$family" "${installed_for[$family]}" "$own" "${generic_for[$face]}"
  done < <(printf '%s\n' "${!face_of[@]}" | LC_ALL=C sort)
} >"$css"
echo "web-fonts: $css"
