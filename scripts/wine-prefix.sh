#!/usr/bin/env bash
# Makes a private Wine prefix for running the Windows build's programs. Usage:
#   scripts/wine-prefix.sh PREFIX [win64|win32] [unmanaged]
# A fresh prefix has no Japanese font: the names the game's form asks for, and the faces Wine draws
# its own menus and dialogs with, are pointed at the IPA fonts (found through fontconfig) by font
# substitutes in the prefix's registry. Running it again on a finished prefix costs nothing; a
# prefix made by an older version of this script is brought up to date. A prefix serves programs of
# one locale: a program started under another one than the last has Wine put its own defaults for
# that locale in place of the substitutes of the faces its menus and boxes are written in.
set -euo pipefail

prefix=${1:?usage: wine-prefix.sh PREFIX [win64|win32] [unmanaged]}
arch=${2:-win64}
case "$arch" in win64 | win32) ;; *) echo "wine-prefix: unknown architecture $arch" >&2; exit 2 ;; esac
# unmanaged: Wine draws its windows' frames itself instead of handing them to a window manager.
# The test programs' boxes then close at once on a screen without one, where each closing box
# otherwise waits two seconds for a manager that never answers.
managed=Y
case "${3:-}" in "") ;; unmanaged) managed=N ;; *) echo "wine-prefix: unknown option $3" >&2; exit 2 ;; esac
# shellcheck source=wine-loader.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-loader.sh"
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)

# The stamp records which version of this script finished the prefix, and for which architecture.
stamp="$prefix/.pokopon-prefix"
want="$arch managed=$managed $(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
[ "$(cat "$stamp" 2>/dev/null)" = "$want" ] && exit 0

if [ -f "$prefix/system.reg" ] && ! grep -qx "#arch=$arch" "$prefix/system.reg"; then
  echo "wine-prefix: $prefix is not a $arch prefix; delete it to make a new one" >&2
  exit 1
fi

export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
# No Mono or Gecko download prompts, and no menu entries or file associations in the user's desktop.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"

[ -f "$prefix/system.reg" ] || echo "wine-prefix: making a $arch prefix in $prefix"
wineboot -i
# Wine draws its windows' minimise, maximise and close buttons in Marlett, as Windows does, but
# looks for it only among the prefix's fonts, where Debian's Wine does not put it: without it the
# buttons show "0 2 r". Wine's own copy (fonts-wine) goes there.
marlett=/usr/share/wine/fonts/marlett.ttf
[ -f "$marlett" ] || { echo "wine-prefix: $marlett is missing (Debian's fonts-wine)" >&2; exit 1; }
cp "$marlett" "$prefix/drive_c/windows/Fonts/marlett.ttf"

# regedit reads a .reg file as Unicode only in UTF-16 with a byte-order mark.
gothic=IPAPGothic # proportional
fixed=IPAGothic
mincho=IPAMincho
reg=$(mktemp)
trap 'rm -f "$reg"' EXIT
{
  printf '\xef\xbb\xbf'
  cat <<EOF
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
"ＭＳ Ｐゴシック"="$gothic"
"MS PGothic"="$gothic"
"ＭＳ ゴシック"="$fixed"
"MS Gothic"="$fixed"
"MS UI Gothic"="$gothic"
"HG正楷書体-PRO"="$mincho"
"HG創英角ﾎﾟｯﾌﾟ体"="$fixed"
"HGP創英角ﾎﾟｯﾌﾟ体"="$gothic"
"MS Shell Dlg"="$gothic"
"MS Shell Dlg 2"="$gothic"
"Tahoma"="$gothic"
"MS Sans Serif"="$gothic"
"System"="$gothic"

; A crashing test prints its backtrace and ends instead of waiting at a dialog on the display.
[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="$managed"
EOF
} | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE >"$reg"
wine regedit /S "Z:${reg//\//\\}"
# The registry reaches the prefix's files when the server ends.
wineserver -w

grep -q '"HGP\\x5275\\x82f1' "$prefix/system.reg" ||
  { echo "wine-prefix: the font substitutes did not reach $prefix/system.reg" >&2; exit 1; }
echo "$want" >"$stamp"
