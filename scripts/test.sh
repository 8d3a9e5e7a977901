#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the Linux build's, then the Windows builds'
# under Wine, then the WebAssembly build's under node and the page's in headless browsers.
# Then the game on a Wayland desktop, headless sway (the wayland lane, on the release build).
# Usage: scripts/test.sh [all|release|debug|asan|win64|win32|web|wayland] (all unless told).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-all}

bash scripts/install-deps.sh
# shellcheck source=wine-loader.sh
source scripts/wine-loader.sh

run() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  case $1 in
  win*)
    if ! wine_runs "$1"; then
      win32_skip "the $1 tests"
      return
    fi
    # The Windows programs' windows, timers and boxes need an X display; the tests that play the
    # game start their own.
    local ctest=(ctest --preset "$1" -j"$(nproc)")
    if [ -n "${DISPLAY:-}" ]; then
      "${ctest[@]}"
    else
      xvfb-run -a -s "-screen 0 1280x800x24" "${ctest[@]}"
    fi
    ;;
  web)
    # Under node: no display, no toolkit. Then the page in headless browsers.
    ctest --preset "$1" -j"$(nproc)"
    bash scripts/browser-test.sh
    ;;
  *)
    # The Qt window tests run without a display; the Wayland desktop's have a lane of their own.
    QT_QPA_PLATFORM=offscreen ctest --preset "$1" -j"$(nproc)" -LE wayland
    ;;
  esac
}

# Each test starts a sway of its own, which draws in software: a few at a time.
wayland() {
  cmake --preset release >/dev/null
  cmake --build --preset release
  ctest --preset release -L wayland -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))"
}

if [ "$preset" = all ]; then
  for p in release win64 win32 web; do
    run "$p"
  done
  wayland
elif [ "$preset" = wayland ]; then
  wayland
else
  run "$preset"
fi
