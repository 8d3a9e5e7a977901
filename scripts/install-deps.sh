#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test, run and package the game.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # window, bitmaps, timers, message boxes; the X connection checked before Qt starts; Qt's
  # Wayland plugin, for a Wayland session
  qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev
  # tone output: the desktop sound server, ALSA where none runs
  libpulse-dev libasound2-dev
  # Japanese fonts with the full-width letters and digits
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  # the Japanese locale that the tests of a Japanese desktop compile for themselves
  locales
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # looking at the running game: virtual display, window manager, key injection, screenshots,
  # window properties; a Latin-only font for the test of a desktop without Japanese fonts
  xvfb openbox xdotool imagemagick xauth x11-utils fonts-dejavu-core
  # the start-up benchmarks: when a window's picture on the screen is done, from X's damage events
  libxcb-damage0-dev
  # the same on Wayland: a headless compositor, its control tool, key injection, screenshots
  sway grim wtype
  # packaging
  dpkg-dev file desktop-file-utils
  # the icons painted as PNG at build time, the Windows .ico made of them; the Debian package's
  # checks (lintian, the AppStream metainfo's validator, the manual page's renderer)
  libpng-dev icoutils lintian appstream man-db
  # Windows: cross compilers, GoogleTest's sources to build for them, Wine to run the tests under
  # (wine32 from the i386 architecture for 32-bit programs), the installer and the zip
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest wine wine64 wine32:i386 nsis zip
  # Marlett, the face Wine draws its windows' minimise, maximise and close buttons in
  fonts-wine
  # Windows: signing the programs, and the throwaway certificate its check signs with
  osslsigncode openssl
  # the browser: the WebAssembly compiler (its libc++ and GoogleTest's sources, above, are built
  # for it), node to run the shared tests under
  emscripten nodejs
  # the page: its web fonts cut from the IPA fonts (above), its tests in headless browsers
  fonttools python3-brotli chromium firefox-esr
  # WebKitGTK's MiniBrowser driven through WebKitWebDriver, the page's third browser engine
  webkit2gtk-driver
)
# npm installs the browser tests' driver. Debian packs it apart from node; a node from elsewhere
# (NodeSource's) brings its own and refuses Debian's.
command -v npm >/dev/null 2>&1 || packages+=(npm)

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
# Another apt or dpkg (an upgrade, a desktop updater) may hold the package locks for a while: wait
# for it instead of failing. apt-get waits for dpkg's own locks given DPkg::Lock::Timeout, but not
# for the lists and downloads locks, so all four are watched here first: lslocks (util-linux, always
# there) lists apt's fcntl locks, which flock(1) cannot see.
lock_wait=600
package_locks='/var/lib/dpkg/lock(-frontend)?|/var/lib/apt/lists/lock|/var/cache/apt/archives/lock'
said_waiting=
wait_for_package_locks() {
  local deadline=$((SECONDS + lock_wait))
  # grep reads all of lslocks' output: with -q, lslocks could die of a broken pipe and pipefail
  # would take that for "no lock held".
  while "${run[@]}" lslocks --raw --noheadings --output PATH 2>/dev/null | grep -Ex "$package_locks" >/dev/null; do
    if [ -z "$said_waiting" ]; then
      echo "install-deps: waiting for another package installation to finish..."
      said_waiting=1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "install-deps: the other package installation still runs after ${lock_wait} s; try again later." >&2
      exit 1
    fi
    sleep 2
  done
}
wait_for_package_locks
if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${run[@]}" dpkg --add-architecture i386
fi
"${run[@]}" apt-get update -qq
wait_for_package_locks
"${run[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout="$lock_wait" "${missing[@]}"
