#!/usr/bin/env bash
# Makes a built page folder installable and playable offline: the web app manifest with the game's
# icon (the 32-pixel icon, and enlarged pixel for pixel to the 192 and 512 pixels an installed app
# asks for), the script that installs the service worker, and the worker itself with the list of
# every file of the folder and a hash of their contents. Run it last, once the folder holds all
# the page's files. Usage: scripts/web-offline.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/web-offline.sh FOLDER}
[ -d "$out" ] || { echo "web-offline: $out is not a folder" >&2; exit 2; }

cp ui/web/offline/manifest.webmanifest ui/web/offline/register-offline.js "$out/"
cp packaging/pokopon.png "$out/icon-32.png"
for size in 192 512; do
  convert packaging/pokopon.png -filter point -resize "${size}x${size}" "PNG24:$out/icon-$size.png"
done

# The worker's own file is left out: the browser keeps it itself.
mapfile -t files < <(cd "$out" && find . -type f ! -name service-worker.js -printf '%P\n' | LC_ALL=C sort)
version=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
{
  printf 'const PageFiles = ['
  sep=
  for f in "${files[@]}"; do
    printf '%s"%s"' "$sep" "$f"
    sep=', '
  done
  printf '];\nconst PageVersion = "%s";\n' "$version"
  cat ui/web/offline/service-worker.js
} >"$out/service-worker.js"
echo "web-offline: $out/service-worker.js caches ${#files[@]} files (version $version)"
