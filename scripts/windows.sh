#!/usr/bin/env bash
# Installs what is missing, cross-builds the game for 64-bit and 32-bit Windows with MinGW-w64
# (build/win64/pokopon.exe, build/win32/pokopon.exe) and packages the 64-bit game in out/windows: an
# NSIS installer and a zip of the bare .exe. The installer is then installed and uninstalled in a
# scratch Wine prefix to check what it leaves where. The tests, under Wine, are scripts/test.sh's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fail() {
  echo "windows: $*" >&2
  exit 1
}

bash scripts/install-deps.sh
for preset in win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
[ -n "$version" ] || fail "no project version in build/win64/CMakeCache.txt"
exe=build/win64/pokopon.exe
out=out/windows
[ -f "$exe" ] || fail "$exe was not built"

setup=$out/pokopon-$version-win64-setup.exe
zip=$out/pokopon-$version-win64.zip
mkdir -p "$out"
rm -f "$setup" "$zip"
makensis -V2 -DVERSION="$version" -DARCH=win64 -DEXE="$root/$exe" -DOUTFILE="$root/$setup" \
  packaging/windows/pokopon.nsi
scratch=$(mktemp -d "$root/build/win64/package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$exe" "$scratch/pokopon.exe"
(cd "$scratch" && zip -q -X "$root/$zip" pokopon.exe)
[ "$(zipinfo -1 "$zip")" = pokopon.exe ] || fail "$zip holds more than pokopon.exe"

# The check runs in a copy of the 64-bit tests' prefix. Each Wine program is waited for with its
# server: the uninstaller starts a copy of itself and ends at once.
cp -a build/win64/wineprefix "$scratch/prefix"
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
run() {
  local status=0
  wine "$@" </dev/null || status=$?
  wineserver -w
  return "$status"
}
programs="$WINEPREFIX/drive_c/Program Files"
dir="$programs/pokopon"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽこぽん.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon'

run "$root/$setup" /S || fail "the silent install failed"
[ ! -e "$programs (x86)/pokopon" ] || fail "the 64-bit game went to Program Files (x86)"
[ -d "$dir" ] || fail "nothing was installed in Program Files\\pokopon"
[ "$(cd "$dir" && ls)" = "pokopon.exe
pokopon.ico
uninstall.exe" ] || fail "Program Files\\pokopon holds other files than the game's: $(ls "$dir")"
cmp -s "$dir/pokopon.exe" "$exe" || fail "the installed pokopon.exe is not the one built"
[ -f "$shortcut" ] || fail "no Start-menu entry ぽこぽん"
# The entry holds its target as ANSI text and its icon's path in UTF-16. grep reads all of strings'
# output: with -q, strings could die of a broken pipe, which pipefail takes for a failure.
strings -a "$shortcut" | grep -xF 'C:\Program Files\pokopon\pokopon.exe' >/dev/null ||
  fail "the Start-menu entry does not start C:\\Program Files\\pokopon\\pokopon.exe"
strings -a -el "$shortcut" | grep -F 'C:\Program Files\pokopon\pokopon.ico' >/dev/null ||
  fail "the Start-menu entry does not show the game's icon"
run reg export "$key" 'C:\uninstall.reg' /reg:64 /y >/dev/null ||
  fail "no uninstall entry in the 64-bit registry"
entry=$(iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/uninstall.reg" | tr -d '\r')
for line in '"DisplayName"="ぽこぽん"' "\"DisplayVersion\"=\"$version\"" \
  '"UninstallString"="\"C:\\Program Files\\pokopon\\uninstall.exe\""' \
  '"DisplayIcon"="C:\\Program Files\\pokopon\\pokopon.ico"'; do
  grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line:
$entry"
done

run 'C:\Program Files\pokopon\uninstall.exe' /S || fail "the silent uninstall failed"
[ ! -e "$dir" ] || fail "the uninstaller left $(ls "$dir") in Program Files\\pokopon"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
! run reg query "$key" /reg:64 >/dev/null 2>&1 || fail "the uninstaller left its Add/Remove Programs entry"

echo "windows: built $setup and $zip; the installer puts the program, its icon and uninstaller in" \
  "Program Files\\pokopon, a Start-menu entry ぽこぽん and an uninstall entry, and its uninstaller" \
  "removes them all again"
