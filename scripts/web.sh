#!/usr/bin/env bash
# Installs what is missing, builds the game as a web page and puts it in out/web/ (index.html and
# its files, for any static web server) and out/web-single/index.html (one file, for file://).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target pokopon page_single page_icons

rm -rf out/web out/web-single
mkdir -p out/web out/web-single
cp build/web/page/index.html build/web/page/page.css build/web/page/pokopon.js build/web/page/pokopon.wasm out/web/
cp build/web/page/icon-*.png out/web/
# The licence the page links to, beside each page.
cp LICENSE out/web/LICENSE.txt
cp build/web/page-single/index.html out/web-single/
cp LICENSE out/web-single/LICENSE.txt
# The web fonts cut to the game's characters, then the offline files, which list every file.
bash scripts/web-fonts.sh out/web >/dev/null
bash scripts/web-fonts.sh --inline out/web-single/index.html >/dev/null
bash scripts/web-offline.sh out/web >/dev/null
echo "web: out/web/ (serve it: bash scripts/serve-web.sh) and out/web-single/index.html (open it from file://)"
