#!/usr/bin/env bash
# The size of a built page folder as a browser fetches it, raw and gzipped (gzip -9, as a static
# server compresses), by kind: the module (.wasm), script (.js), fonts (.woff2/.woff, and the
# fonts inside a single-file page's CSS), the rest (HTML, CSS, manifest, icons), and all of it.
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
