#!/usr/bin/env bash
# Serves the page that scripts/web.sh built (out/web) on 127.0.0.1, for playing in a browser.
# Usage: scripts/serve-web.sh [port] (8080 unless told); Ctrl+C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}

if [ ! -f out/web/index.html ]; then
  echo "serve-web: out/web has no page yet; build it first: bash scripts/web.sh" >&2
  exit 1
fi
echo "serve-web: play at http://127.0.0.1:${port}/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory out/web
