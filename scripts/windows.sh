#!/usr/bin/env bash
# Installs what is missing, cross-builds the game for 64-bit and 32-bit Windows with MinGW-w64
# (build/win64/pokopon.exe, build/win32/pokopon.exe) and packages them in out/windows: one NSIS
# installer that puts the build the machine runs natively in place, and a zip of each bare .exe
# with the licence.
# The programs are signed when a certificate is given (scripts/windows-sign.sh: the environment
# names a PKCS#12 file and a file with its password) and left unsigned, with a line that says so,
# when none is. The installer is then checked under Wine in a 64-bit and in a 32-bit prefix
# (scripts/installer-check.sh), and the signing with a throwaway certificate
# (scripts/signing-check.sh). The tests, under Wine, are scripts/test.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fail() {
  echo "windows: $*" >&2
  exit 1
}

bash scripts/install-deps.sh
# shellcheck source=wine-loader.sh
source scripts/wine-loader.sh
for arch in win64 win32; do
  cmake --preset "$arch" >/dev/null
  cmake --build --preset "$arch"
  [ -f "build/$arch/pokopon.exe" ] || fail "build/$arch/pokopon.exe was not built"
done

# The installer's welcome and finish picture is painted by the game's own drawing, built for Linux.
cmake --preset release >/dev/null
cmake --build --preset release --target pokopon-installer-art
scratch=$(mktemp -d "$root/build/package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
build/release/tools/pokopon-installer-art "$scratch/art.bmp"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
[ -n "$version" ] || fail "no project version in build/win64/CMakeCache.txt"
out=out/windows
setup=$out/pokopon-$version-setup.exe
mkdir -p "$out"
rm -f "$out"/pokopon-*

# What is shipped are copies, signed when a certificate is given; the tests keep the builds.
sign=(bash "$root/scripts/windows-sign.sh")
for arch in win64 win32; do
  mkdir "$scratch/$arch"
  cp "build/$arch/pokopon.exe" "$scratch/$arch/pokopon.exe"
  "${sign[@]}" "$scratch/$arch/pokopon.exe"
done
# makensis signs the uninstaller as it writes it into the installer. The icon and the licence are
# the ones the build wrote for Windows.
signing=()
[ -z "${POKOPON_SIGN_PKCS12:-}" ] || signing=(-DSIGN="$root/scripts/windows-sign.sh")
makensis -V2 -DVERSION="$version" -DEXE64="$scratch/win64/pokopon.exe" -DEXE32="$scratch/win32/pokopon.exe" \
  -DART="$scratch/art.bmp" -DICON="$root/build/win64/pokopon.ico" -DLICENSE="$root/build/win64/LICENSE.txt" \
  -DOUTFILE="$root/$setup" "${signing[@]}" packaging/windows/pokopon.nsi
"${sign[@]}" "$setup"

# The licence goes beside the program, as the build wrote it for Windows.
for arch in win64 win32; do
  zip=$out/pokopon-$version-$arch.zip
  cp "build/$arch/LICENSE.txt" "$scratch/$arch/"
  (cd "$scratch/$arch" && zip -q -X "$root/$zip" pokopon.exe LICENSE.txt)
  [ "$(zipinfo -1 "$zip" | sort)" = "LICENSE.txt
pokopon.exe" ] || fail "$zip holds other files than pokopon.exe and LICENSE.txt"
  cmp -s <(unzip -p "$zip" pokopon.exe) "$scratch/$arch/pokopon.exe" || fail "$zip does not hold the shipped $arch pokopon.exe"
done

# Each architecture's check runs in a copy of its tests' prefix, which the build made. NSIS makes
# the installer a 32-bit program, whichever build it puts in place.
if wine_runs win32; then
  for arch in win64 win32; do
    bash scripts/installer-check.sh "$setup" "$arch" "$scratch/$arch/pokopon.exe" "$version" "build/$arch/wineprefix"
  done
else
  win32_skip "the installer checks in the 64-bit and the 32-bit prefix (the installer is a 32-bit program)"
fi
bash scripts/signing-check.sh build/win64/pokopon.exe build/win32/pokopon.exe "$setup"

echo "windows: built $setup, $out/pokopon-$version-win64.zip and $out/pokopon-$version-win32.zip"
