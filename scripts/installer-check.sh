#!/usr/bin/env bash
# Installs, starts and uninstalls the Windows installer under Wine, in a copy of a finished prefix of
# the given architecture and on a private Xvfb screen. Usage:
#   scripts/installer-check.sh SETUP.exe win64|win32 GAME.exe VERSION PREFIX
# GAME.exe is the build the installer must put in place on that architecture. Checks the silent
# install's files, Start-menu entry and uninstall entry; that the entry starts the installed game;
# that the finish page's box starts it too; and that the silent uninstall leaves no file on drive C:
# and no uninstall entry. Everything the Wine programs started runs in the copy, whose server is
# ended with it.
set -euo pipefail

setup=$(realpath "$1")
arch=$2
game=$(realpath "$3")
version=$4
source=$5
case "$arch" in win64) view=64 ;; win32) view=32 ;; *) echo "installer-check: unknown architecture $arch" >&2; exit 2 ;; esac

who="installer-check ($arch)"
keep_screen="installer-check-$arch"
# shellcheck source=../tests/ui/support/private-screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/ui/support/private-screen.sh"

export WINEPREFIX="$work/prefix" WINEARCH="$arch" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
own_cleanup() { wineserver -k 2>/dev/null || true; }
cp -a "$source" "$WINEPREFIX"

start_xvfb 1280x800x24

# Each Wine program is waited for with its server: the uninstaller starts a copy of itself and
# ends at once.
run() {
  local status=0
  wine "$@" </dev/null || status=$?
  wineserver -w
  return "$status"
}

drive="$WINEPREFIX/drive_c"
dir="$drive/Program Files/pokopon"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽこぽん.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon'
installed='C:\Program Files\pokopon\pokopon.exe'
# The files on drive C:, but for the scratch files Wine and the installer write and delete again.
files() { (cd "$drive" && find . -path ./users/'*'/Temp -prune -o -print | sort); }
files >"$work/before"

run "$setup" /S || fail "the silent install failed"
[ ! -e "$drive/Program Files (x86)/pokopon" ] || fail "the game went to Program Files (x86)"
[ -d "$dir" ] || fail "nothing was installed in Program Files\\pokopon"
[ "$(cd "$dir" && ls)" = "pokopon.exe
pokopon.ico
uninstall.exe" ] || fail "Program Files\\pokopon holds other files than the game's: $(ls "$dir")"
cmp -s "$dir/pokopon.exe" "$game" || fail "the installed pokopon.exe is not $game"
[ -f "$shortcut" ] || fail "no Start-menu entry ぽこぽん"
# The entry holds its target as ANSI text and its icon's path in UTF-16. grep reads all of strings'
# output: with -q, strings could die of a broken pipe, which pipefail takes for a failure.
strings -a "$shortcut" | grep -xF "$installed" >/dev/null ||
  fail "the Start-menu entry does not start $installed"
strings -a -el "$shortcut" | grep -F 'C:\Program Files\pokopon\pokopon.ico' >/dev/null ||
  fail "the Start-menu entry does not show the game's icon"
run reg export "$key" 'C:\uninstall.reg' "/reg:$view" /y >/dev/null ||
  fail "no uninstall entry in the $view-bit registry"
entry=$(iconv -f UTF-16 -t UTF-8 "$drive/uninstall.reg" | tr -d '\r')
rm "$drive/uninstall.reg"
for line in '"DisplayName"="ぽこぽん"' "\"DisplayVersion\"=\"$version\"" \
  '"UninstallString"="\"C:\\Program Files\\pokopon\\uninstall.exe\""' \
  '"DisplayIcon"="C:\\Program Files\\pokopon\\pokopon.ico"'; do
  grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line:
$entry"
done
say "silent install: the game, its icon and uninstaller, a Start-menu entry and an uninstall entry"

# The game's window on this private screen, with the installed program behind it, is what the
# launch started. The prefix's server ends the game with everything else Wine runs there.
game_window() {
  local window pid
  window=$(xdotool search --onlyvisible --name '^ぽこぽん$' 2>/dev/null | head -1)
  [ -n "$window" ] && pid=$(xdotool getwindowpid "$window" 2>/dev/null) &&
    [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" | head -1)" = "$installed" ]
}
no_game_window() { ! xdotool search --onlyvisible --name '^ぽこぽん$' >/dev/null 2>&1; }
end_game() {
  wineserver -k 2>/dev/null || true
  wait_until 10 no_game_window || fail "the game's window stayed after its server ended"
}

wine start /unix "$shortcut" </dev/null || fail "the Start-menu entry could not be started"
wait_until 60 game_window || fail "the Start-menu entry did not show the installed game's window"
end_game
say "the Start-menu entry starts the installed game"

# Installing again with the wizard: Return takes each page's default button, インストール on the
# first and 完了 on the last, where the box to start the game is ticked.
wine "$setup" </dev/null >/dev/null 2>&1 &
wizard=$!
wizard_done() {
  game_window && return 0
  local window
  window=$(xdotool search --onlyvisible --name '^ぽこぽん セットアップ' 2>/dev/null | head -1)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" key Return 2>/dev/null
  sleep 0.8
  return 1
}
wait_until 60 wizard_done || fail "the finish page's box did not start the installed game"
wait "$wizard" || fail "the wizard's install failed"
end_game
say "the finish page's box starts the installed game"

run 'C:\Program Files\pokopon\uninstall.exe' /S || fail "the silent uninstall failed"
[ ! -e "$dir" ] || fail "the uninstaller left $(ls "$dir") in Program Files\\pokopon"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
files >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "drive C: differs after the uninstall:
$(cat "$work/left")"
! run reg query "$key" "/reg:$view" >/dev/null 2>&1 || fail "the uninstaller left its uninstall entry"
say "silent uninstall: no file and no uninstall entry left"
