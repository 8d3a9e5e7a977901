#!/usr/bin/env bash
# Builds the Debian package from the release preset, checks it with lintian (no error, no warning),
# its AppStream metainfo with appstreamcli and its desktop entry with desktop-file-validate, its
# icons against the painter (scripts/icon-check.sh), unpacks it into a scratch root and starts the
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
cmake --build --preset release --target package_files pokopon-icon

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
icon_sizes=(16 24 32 48 64 128 256 512)
metainfo=usr/share/metainfo/io.github.pokopon.Pokopon.metainfo.xml
expected=$(
  printf '%s\n' ./usr/games/pokopon ./usr/share/applications/pokopon.desktop ./usr/share/doc/pokopon/changelog.gz \
    ./usr/share/doc/pokopon/copyright ./usr/share/man/man6/pokopon.6.gz "./$metainfo"
  for size in "${icon_sizes[@]}"; do
    echo "./usr/share/icons/hicolor/${size}x${size}/apps/pokopon.png"
  done
)
expected=$(sort <<<"$expected")
contents=$(cd "$root" && find . -type f | sort)
[ "$contents" = "$expected" ] || fail "the package holds other files than the game's:
$contents"
# Hints are advice; errors and warnings are faults.
if ! validation=$(desktop-file-validate "$root/usr/share/applications/pokopon.desktop" 2>&1) ||
  grep -v ': hint: ' <<<"$validation" | grep -q .; then
  fail "the .desktop entry does not validate:
$validation"
fi
for size in "${icon_sizes[@]}"; do
  bash scripts/icon-check.sh build/release/tools/icon/pokopon-icon png "$size" \
    "$root/usr/share/icons/hicolor/${size}x${size}/apps/pokopon.png"
done
echo "package-check: the icons at ${icon_sizes[*]} pixels are the painter's, each painted at its size"
appstreamcli validate --no-net "$root/$metainfo" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "the AppStream metainfo does not validate"; }
grep -qxF '<launchable type="desktop-id">pokopon.desktop</launchable>' <(sed 's/^ *//' "$root/$metainfo") ||
  fail "the AppStream metainfo does not launch the package's desktop entry"
# Lintian runs as root in CI and says it would rather not; its verdict is in its tags.
lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log" >&2; fail "lintian finds errors or warnings in the package"; }
echo "package-check: lintian finds no error and no warning; the metainfo and the desktop entry validate"

# Offscreen, the window is never seen; Qt's painting log shows it was shown and flushed to screen.
# A private runtime folder keeps Qt from warning that none is set.
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
set +e
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.widgets.painting=true' \
  timeout -s TERM -k 5 3 "$root/usr/games/pokopon" >"$scratch/stdout" 2>"$scratch/stderr"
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
