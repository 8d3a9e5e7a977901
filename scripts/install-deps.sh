#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, run and package the game.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # window, bitmaps, timers, message boxes
  qt6-base-dev qt6-qpa-plugins
  # tone output: the desktop sound server, ALSA where none runs
  libpulse-dev libasound2-dev
  # Japanese fonts with the full-width letters and digits
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # looking at the running game: virtual display, key injection, screenshots
  xvfb xdotool imagemagick xauth
  # packaging
  dpkg-dev file desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
else
  echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this script as root, or give this user sudo rights, to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
