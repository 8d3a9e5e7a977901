#!/usr/bin/env bash
# Checks that icons a package ships are the game's icon painted at their own size.
# Usage: scripts/icon-check.sh PAINTER png SIZE FILE [--maskable]
#        scripts/icon-check.sh PAINTER ico FILE SIZE...
# PAINTER is tools/icon's pokopon-icon. A PNG must be SIZE pixels square, hold the very pixels the
# painter paints at that size, and be no enlargement of a smaller picture: shrunk by any whole
# factor of its size, one pixel in each square of that factor, and enlarged back, it changes. An
# .ico must hold exactly the SIZEs, the 256-pixel one as PNG, each such a PNG's pixels.
set -euo pipefail

fail() {
  echo "icon-check: $*" >&2
  exit 1
}

painter=${1:?usage: scripts/icon-check.sh PAINTER png SIZE FILE [--maskable] | PAINTER ico FILE SIZE...}
kind=${2:?}
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# How many pixels two pictures differ in, their alpha left out.
differing() {
  convert "$1" -alpha off PNG24:"$work/a.png"
  convert "$2" -alpha off PNG24:"$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

check_png() {
  local size=$1 file=$2 shape=${3:-}
  local geometry
  geometry=$(identify -format '%m %wx%h' "$file" 2>/dev/null) || fail "$file is no picture"
  [ "$geometry" = "PNG ${size}x${size}" ] || fail "$file is $geometry, not a ${size}x${size} PNG"
  # shellcheck disable=SC2086 # the shape is one option or none
  "$painter" $shape "$size" "$work/painted.png" || fail "$painter could not paint $size pixels"
  [ "$(differing "$file" "$work/painted.png")" = 0 ] ||
    fail "$file differs from the icon the painter paints at $size pixels"
  local factor
  for ((factor = 2; factor <= size / 2; factor++)); do
    ((size % factor == 0)) || continue
    convert "$file" -sample "$((size / factor))x" -sample "${size}x" PNG24:"$work/back.png"
    [ "$(differing "$file" "$work/back.png")" != 0 ] ||
      fail "$file is a picture of $((size / factor)) pixels enlarged $factor times"
  done
}

case $kind in
png)
  check_png "$@"
  ;;
ico)
  file=${1:?}
  shift
  expected=$(printf '%s\n' "$@" | sort -n)
  # Each entry of the file's directory: its size (0 stands for 256) and how its picture begins.
  listing=$(/usr/bin/python3 - "$file" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
reserved, kind, count = struct.unpack_from("<HHH", data)
if reserved != 0 or kind != 1:
    sys.exit(f"{sys.argv[1]} is no icon file")
for i in range(count):
    width, _, _, _, _, _, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
    print(width or 256, "png" if data[offset:offset + 8] == b"\x89PNG\r\n\x1a\n" else "bitmap")
PY
  ) || fail "$file is no icon file"
  sizes=$(cut -d' ' -f1 <<<"$listing" | sort -n)
  [ "$sizes" = "$expected" ] || fail "$file holds the sizes $(echo $sizes), not $(echo $expected)"
  grep -qx '256 png' <<<"$listing" || fail "$file holds its 256-pixel icon not as PNG"
  icotool --extract --output="$work" "$file"
  for size in "$@"; do
    extracted=("$work"/*_"${size}x${size}x"*.png)
    [ -f "${extracted[0]}" ] || fail "no ${size}-pixel icon came out of $file"
    check_png "$size" "${extracted[0]}"
  done
  ;;
*)
  fail "no such kind of icon: $kind (png or ico)"
  ;;
esac
