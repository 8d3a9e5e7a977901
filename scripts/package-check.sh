#!/usr/bin/env bash
# Builds the Debian package from the release preset, unpacks it into a scratch root and starts the
# game from there without a display. Needs no root: the package is unpacked, not installed, so its
# Depends are checked by reading them and by a simulated install.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "package-check: $*" >&2
  exit 1
}

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target pokopon

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config build/release/CPackConfig.cmake -G DEB -B "$scratch/out" >/dev/null
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb in $scratch/out"
deb=${debs[0]}
echo "package-check: built $(basename "$deb")"

# Each entry names one dependency; alternatives are written as in the control file.
required=(
  libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland
  libpulse0 libasound2
  "fonts-ipafont-gothic | fonts-noto-cjk"
)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package-check: Depends: $depends"
# One dependency per line, version constraints dropped, alternatives kept.
declared=$(tr ',' '\n' <<<"$depends" | sed -E 's/ *\([^)]*\)//g; s/^ +//; s/ +$//')
for dep in "${required[@]}"; do
  grep -qxF "$dep" <<<"$declared" || fail "the package does not depend on: $dep"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
apt-get install --simulate "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log" >&2; fail "the package's dependencies cannot be met on this machine"; }

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
expected="./usr/bin/pokopon
./usr/share/applications/pokopon.desktop
./usr/share/icons/hicolor/32x32/apps/pokopon.png"
contents=$(cd "$root" && find . -type f | sort)
[ "$contents" = "$expected" ] || fail "the package holds other files than the game's:
$contents"
# Hints are advice; errors and warnings are faults.
if ! validation=$(desktop-file-validate "$root/usr/share/applications/pokopon.desktop" 2>&1) ||
  grep -v ': hint: ' <<<"$validation" | grep -q .; then
  fail "the .desktop entry does not validate:
$validation"
fi
file -b "$root/usr/share/icons/hicolor/32x32/apps/pokopon.png" | grep -q '^PNG image data, 32 x 32,' ||
  fail "the icon is not a 32x32 PNG"

# Offscreen, the window is never seen; Qt's painting log shows it was shown and flushed to screen.
# A private runtime folder keeps Qt from warning that none is set.
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
set +e
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' \
  timeout -s TERM -k 5 3 "$root/usr/bin/pokopon" >"$scratch/stdout" 2>"$scratch/stderr"
status=$?
set -e
[ "$status" -ne 137 ] || fail "the game did not end on SIGTERM"
if [ "$status" -ne 124 ]; then
  cat "$scratch/stdout" "$scratch/stderr" >&2
  fail "the game ended by itself with status $status before it was stopped"
fi
grep -Eq '^qt\.widgets\.painting: Flushing .* of TForm1\(' "$scratch/stderr" ||
  fail "the game never showed its window"
# The offscreen platform cannot pass size hints on; it says so once a window is shown.
unexpected=$(grep -Ev '^qt\.widgets\.painting: |^This plugin does not support propagateSizeHints\(\)$' \
  "$scratch/stderr" || true)
[ -z "$unexpected" ] || fail "the game wrote to stderr:
$unexpected"
[ ! -s "$scratch/stdout" ] || fail "the game wrote to stdout:
$(cat "$scratch/stdout")"
echo "package-check: the installed game started, showed and painted its window, and was still" \
  "running when SIGTERM ended it after 3 s; nothing unexpected on stderr"
