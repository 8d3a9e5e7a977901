#!/usr/bin/env bash
# The size of a built page folder as a browser fetches it, raw and gzipped (gzip -9, as a static
# server compresses), by kind: the module (.wasm), script (.js), fonts (.woff2/.woff, and the
# fonts inside a single-file page's CSS), the rest (HTML, CSS, manifest, icons), and all of it; then
# what a first view fetches.
# Usage: bench/web/page-size.sh FOLDER
set -euo pipefail
folder=${1:?usage: bench/web/page-size.sh FOLDER}
declare -A raw=() gz=()
while IFS= read -r -d '' f; do
  case $f in
  *.wasm) kind=module ;;
  *.js | *.mjs) kind=script ;;
  *.woff2 | *.woff) kind=fonts ;;
  *) kind=rest ;;
  esac
  r=$(stat -c %s "$f")
  g=$(gzip -9c "$f" | wc -c)
  raw[$kind]=$((${raw[$kind]:-0} + r))
  gz[$kind]=$((${gz[$kind]:-0} + g))
  raw[all]=$((${raw[all]:-0} + r))
  gz[all]=$((${gz[all]:-0} + g))
done < <(find "$folder" -type f ! -name 'LICENSE*' -print0)
printf '| %s | raw | gzipped |\n|---|---|---|\n' "$folder"
for kind in module script fonts rest all; do
  printf '| %s | %s B | %s B |\n' "$kind" "${raw[$kind]:-0}" "${gz[$kind]:-0}"
done

# What a first view fetches, gzipped: what its first paint waits for (the page and its style
# sheets), then what the form's show waits for too (its scripts and the module), and, on a system
# without a Japanese face, the fonts.
gzipped() {
  local sum=0 f
  for f in "$@"; do
    sum=$((sum + $(gzip -9c "$folder/$f" | wc -c)))
  done
  echo "$sum"
}
linked() {
  grep -o '\(href\|src\)="[^":]*\.\('"$1"'\)"' "$folder/index.html" | sed 's/^[a-z]*="\(.*\)"$/\1/' | sort -u |
    while IFS= read -r f; do [ -f "$folder/$f" ] && echo "$f"; done
}
mapfile -t styles < <(linked css)
mapfile -t scripts < <(linked 'js\|wasm')
painted=$(gzipped index.html "${styles[@]}")
shown=$((painted + $(gzipped "${scripts[@]}")))
fonts=0
while IFS= read -r -d '' f; do
  fonts=$((fonts + $(stat -c %s "$f")))
done < <(find "$folder" -type f \( -name '*.woff2' -o -name '*.woff' \) -print0)
printf '| first paint: index.html %s | | %s B |\n' "${styles[*]}" "$painted"
printf '| first view, with %s | | %s B |\n' "${scripts[*]}" "$shown"
printf '| the same and the fonts, on a system without a Japanese face | | %s B |\n' "$((shown + fonts))"
