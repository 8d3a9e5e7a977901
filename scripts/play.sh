#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game from a desktop session." >&2
  exit 1
fi
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pokopon
exec build/release/ui/qt/pokopon "$@"
