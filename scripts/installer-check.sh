#!/usr/bin/env bash
# Installs, upgrades, starts and uninstalls the Windows installer under Wine, in a copy of a
# finished prefix of the given architecture and on a private Xvfb screen. Usage:
#   scripts/installer-check.sh SETUP.exe win64|win32 GAME.exe VERSION PREFIX
# GAME.exe is the build the installer must put in place on that architecture. Checks, in turn:
# - the wizard's install for the user who runs it, its pages walked with Return as a pupil would,
#   the game's picture on its first and last page, whose box starts the installed game;
# - the wizard's upgrade while that game runs: the player asked, the game ended;
# - a silent upgrade while the game runs again: the game ended; the game in the user's programs
#   folder with the user's Start-menu entry and one uninstall entry, and nothing written to the
#   machine's registry or outside the user's folder by these three;
# - the Start-menu entry starts the installed game;
# - the uninstaller's wizard while the game runs: the player asked, the game left running when the
#   player declines, ended when the player agrees, and nothing left behind;
# - a silent install for the user and a silent uninstall while the game runs;
# - the wizard's install for all users, chosen on its mode page, into Program Files; a silent
#   upgrade while the game runs, which stays for all users with one entry; its silent uninstall;
# - a silent install for all users (/AllUsers) and its silent uninstall.
# Wine runs everything with administrator rights, which a pupil lacks: the per-user install is
# shown to need none by what it changes, compared with the prefix before it.
# With INSTALLER_SCREENSHOTS set to a folder, the wizards' pages are saved there as PNG.
# Everything the Wine programs started runs in the copy, whose server is ended with it.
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
shots=${INSTALLER_SCREENSHOTS:-}
[ -z "$shots" ] || shots=$(realpath "$shots")

start_xvfb 1280x800x24

# Each Wine program is waited for with its server: the uninstaller starts a copy of itself and
# ends at once. The server writes the registry's files as it ends.
run() {
  local status=0
  wine "$@" </dev/null || status=$?
  wineserver -w
  return "$status"
}

drive="$WINEPREFIX/drive_c"
profile=$(cd "$drive/users" && find . -mindepth 1 -maxdepth 1 -type d ! -name Public -printf '%P\n')
[ -n "$profile" ] && [ "$(wc -l <<<"$profile")" -eq 1 ] || fail "no single user's folder in drive C:\\users: $profile"
key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\pokopon'
# Where each mode puts the game, the Start-menu entry and the uninstall entry.
user_dir="$drive/users/$profile/AppData/Local/Programs/pokopon"
user_windows_dir="C:\\users\\$profile\\AppData\\Local\\Programs\\pokopon"
user_shortcut="$drive/users/$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/ぽこぽん.lnk"
machine_dir="$drive/Program Files/pokopon"
machine_windows_dir='C:\Program Files\pokopon'
machine_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽこぽん.lnk"
# The registry as Wine keeps it, in text files: the user's keys, and the machine's, the 32-bit
# view's of a 64-bit prefix under Wow6432Node. A key's line ends in the time it was written.
reg_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\pokopon] '
wow_key='[Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\pokopon] '

# The files on drive C:, but for the scratch files Wine and the installer write and delete again.
files() { (cd "$drive" && find . -path ./users/'*'/Temp -prune -o -print | sort); }
# The machine's registry, one line a key with its values, without the times Wine writes to it.
machine_registry() {
  awk '/^\[/ { if (key != "") print key "\t" body; key = $0; sub(/\] [0-9]+$/, "]", key); body = ""; next }
       /^#time=/ || key == "" { next }
       { body = body $0 "|" }
       END { if (key != "") print key "\t" body }' "$WINEPREFIX/system.reg" | sort
}
# The machine's keys that changed between two of the snapshots above.
changed_keys() { comm -3 "$1" "$2" | sed 's/^\t//' | cut -f1 | sort -u; }
# The roots that hold an uninstall entry of the game, one a line: HKCU, HKLM, and HKLM32, the 32-bit
# view of a 64-bit prefix's.
entries() {
  grep -qF "$reg_key" "$WINEPREFIX/user.reg" && echo HKCU
  grep -qF "$reg_key" "$WINEPREFIX/system.reg" && echo HKLM
  [ "$view" = 64 ] && grep -qF "$wow_key" "$WINEPREFIX/system.reg" && echo HKLM32
  true
}

# Wine writes some keys of the machine's as a program opens the display: the first time on a screen
# the monitor's and the display's, and every time the display driver's date. A program that changes
# only what a program that merely opens the display changes has written nothing there itself.
shows_display() { run rundll32 user32.dll,GetDesktopWindow; }
shows_display || fail "Wine did not run in the prefix's copy"
machine_registry >"$work/machine-before"
files >"$work/before"
shows_display
machine_registry >"$work/machine-again"
changed_keys "$work/machine-before" "$work/machine-again" >"$work/wine-writes"

# Checks an install's files, Start-menu entry and uninstall entry: DIR WINDOWS_DIR SHORTCUT ROOT.
check_install() {
  local dir=$1 windows_dir=$2 shortcut=$3 root=$4 entry line
  [ -d "$dir" ] || fail "nothing was installed in $windows_dir"
  [ "$(cd "$dir" && ls)" = "LICENSE.txt
pokopon.exe
pokopon.ico
uninstall.exe" ] || fail "$windows_dir holds other files than the game's: $(ls "$dir")"
  cmp -s "$dir/pokopon.exe" "$game" || fail "the installed pokopon.exe is not $game"
  [ -f "$shortcut" ] || fail "no Start-menu entry ぽこぽん"
  # The entry holds its target as ANSI text and its icon's path in UTF-16. grep reads all of
  # strings' output: with -q, strings could die of a broken pipe, which pipefail takes for a failure.
  strings -a "$shortcut" | grep -xF "$windows_dir\\pokopon.exe" >/dev/null ||
    fail "the Start-menu entry does not start $windows_dir\\pokopon.exe"
  strings -a -el "$shortcut" | grep -F "$windows_dir\\pokopon.ico" >/dev/null ||
    fail "the Start-menu entry does not show the game's icon"
  [ "$(entries)" = "$root" ] || fail "the uninstall entry should be in $root alone, is in: $(entries | tr '\n' ' ')"
  run reg export "$root\\$key_path" 'C:\uninstall.reg' "/reg:$view" /y >/dev/null ||
    fail "no uninstall entry in $root"
  entry=$(iconv -f UTF-16 -t UTF-8 "$drive/uninstall.reg" | tr -d '\r')
  rm "$drive/uninstall.reg"
  for line in '"DisplayName"="ぽこぽん"' "\"DisplayVersion\"=\"$version\"" \
    "\"UninstallString\"=\"\\\"${windows_dir//\\/\\\\}\\\\uninstall.exe\\\"\"" \
    "\"InstallLocation\"=\"${windows_dir//\\/\\\\}\"" \
    "\"DisplayIcon\"=\"${windows_dir//\\/\\\\}\\\\pokopon.ico\"" \
    '"URLInfoAbout"="https://pokopon.example.org/"' '"HelpLink"="https://pokopon.example.org/help/"'; do
    grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line:
$entry"
  done
}

# A per-user install changes the user's files and registry alone: only Wine's own writes in the
# machine's registry, and no file outside the user's folder.
check_nothing_for_the_machine() {
  local outside
  machine_registry >"$work/machine-now"
  changed_keys "$work/machine-again" "$work/machine-now" | comm -23 - "$work/wine-writes" >"$work/machine-writes"
  [ ! -s "$work/machine-writes" ] || fail "the per-user install wrote to the machine's registry:
$(cat "$work/machine-writes")"
  outside=$(files | comm -13 "$work/before" - | grep -v "^\./users/$profile/" || true)
  [ -z "$outside" ] || fail "the per-user install wrote outside the user's folder:
$outside"
}

# After an uninstall drive C: is as it was, and no uninstall entry is left. The user's programs
# folder, which Windows keeps for every program installed per user, may stay, empty.
check_uninstalled() {
  local programs="./users/$profile/AppData/Local/Programs"
  if [ -d "$drive/$programs" ]; then
    [ -z "$(ls -A "$drive/$programs")" ] || fail "the uninstaller left $(ls -A "$drive/$programs") in the user's programs folder"
  fi
  files | grep -vxF "$programs" >"$work/after"
  diff "$work/before" "$work/after" >"$work/left" || fail "drive C: differs after the uninstall:
$(cat "$work/left")"
  [ -z "$(entries)" ] || fail "the uninstaller left its uninstall entry in $(entries | tr '\n' ' ')"
}

# The game's window on this private screen, with the program at the given path behind it.
game_window() { # WINDOWS_PATH
  local window pid
  window=$(xdotool search --onlyvisible --name '^ぽこぽん$' 2>/dev/null | head -1)
  [ -n "$window" ] && pid=$(xdotool getwindowpid "$window" 2>/dev/null) &&
    [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" | head -1)" = "$1" ]
}
no_game_window() { ! xdotool search --onlyvisible --name '^ぽこぽん$' >/dev/null 2>&1; }
# The prefix's server ends the game with everything else Wine runs there.
end_game() {
  wineserver -k 2>/dev/null || true
  wait_until 10 no_game_window || fail "the game's window stayed after its server ended"
}
# Runs a Wine program while the game runs, which the program is to end: the server is waited for
# only once the game's window has gone.
run_beside_game() {
  local status=0
  wine "$@" </dev/null || status=$?
  wait_until 20 no_game_window || fail "$* left the running game on the screen"
  wineserver -w
  return "$status"
}
start_game() { # SHORTCUT WINDOWS_PATH
  wine start /unix "$1" </dev/null || fail "the Start-menu entry could not be started"
  wait_until 60 game_window "$2" || fail "the Start-menu entry did not show the installed game's window"
}

# The wizards' windows, by their titles, which a page may follow with a space; a message box of
# theirs has the same title and comes later.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The wizard's pictures, as files: `picture WINDOW NAME` grabs the window into the file NAME.
picture() { import -window "$1" "$work/$2.miff" 2>/dev/null; }
# Two pictures are the same page when they differ by no more than an edit's blinking caret.
same_page() { # NAME NAME
  local differ
  differ=$(compare -metric AE "$work/$1.miff" "$work/$2.miff" null: 2>&1) || [ -n "$differ" ]
  [ "${differ%% *}" -le 64 ] 2>/dev/null
}
# A page is shown once the window's picture is not the last page's and stays the same for a second,
# long beyond the moment a page takes to draw even on a loaded machine.
page_settled() { # WINDOW
  picture "$1" first || return 1
  ! { [ -f "$work/shown.miff" ] && same_page first shown; } || return 1
  sleep 0.5
  picture "$1" second && same_page first second || return 1
  sleep 0.5
  picture "$1" second && same_page first second
}
# Waits for the next page of the window, saves it when asked, and keeps its picture as the one
# shown.
next_page() { # WINDOW NAME
  wait_until 30 page_settled "$1" || fail "the wizard did not show its $2 page"
  mv "$work/first.miff" "$work/shown.miff"
  [ -z "$shots" ] || import -window "$1" "$shots/installer-$2.png"
}
# A new wizard has shown no page yet.
new_wizard() { rm -f "$work/shown.miff"; }
press() { xdotool windowfocus --sync "$1" key "$2"; }
# The welcome and finish pages show the game's field beside their text: most of the page's left
# part has the field's colour.
shows_field() { # WINDOW
  local green
  green=$(import -window "$1" miff:- 2>/dev/null |
    convert - -crop 25%x60%+8+40 +repage -fill black +opaque '#DDFFDD' -format '%[fx:mean]' info:)
  awk -v g="$green" 'BEGIN { exit !(g > 0.5) }'
}
wizard_window() { # TITLE
  local window
  window=$(windows_named "$1" | head -1)
  [ -n "$window" ] && echo "$window"
}

# The wizard's windows and their message boxes, which have the same titles and come later.
box_of() { # TITLE WINDOW
  local box
  box=$(windows_named "$1" | grep -vx "$2" | head -1)
  [ -n "$box" ] && echo "$box"
}
no_box_of() { ! box_of "$1" "$2" >/dev/null; }
# Waits for the wizard's question whether to end the running game, and saves it when asked as the
# page NAME.
question() { # TITLE WINDOW WHO NAME
  wait_until 30 box_of "$1" "$2" >/dev/null || fail "the $3 did not ask to end the running game"
  box=$(box_of "$1" "$2")
  [ -z "$shots" ] || { sleep 0.5; import -window "$box" "$shots/installer-$4.png"; }
}

# The installer's wizard, each page's default button taken with Return: 次へ on the welcome page,
# 同意する on the licence page, on the mode page (for this user, the default, or for all users,
# chosen with its key Alt+A) and インストール on the folder page; OK when asked to end the running game; on the last page, 完了
# with the box to start the game ticked. Its pages are saved as those of an install for the user.
install_with_wizard() { # user|machine GAME_RUNNING: yes or no
  local title='^ぽこぽん セットアップ$' wizard window shortcut=$user_shortcut installed="$user_windows_dir\\pokopon.exe"
  if [ "$1" = machine ]; then
    local shots=
    shortcut=$machine_shortcut
    installed="$machine_windows_dir\\pokopon.exe"
  fi
  rm -f "$shortcut"
  wine "$setup" </dev/null >/dev/null 2>&1 &
  wizard=$!
  wait_until 60 wizard_window "$title" >/dev/null || fail "the installer's window did not show"
  window=$(wizard_window "$title")
  new_wizard
  next_page "$window" welcome
  shows_field "$window" || fail "the welcome page does not show the game's picture"
  press "$window" Return
  next_page "$window" licence
  press "$window" Return
  next_page "$window" mode
  [ "$1" = user ] || press "$window" alt+a
  press "$window" Return
  next_page "$window" folder
  press "$window" Return
  if [ "$2" = yes ]; then
    question "$title" "$window" installer game-running
    press "$box" Return
    wait_until 10 no_game_window || fail "the game still runs after the player agreed to end it"
  fi
  wait_until 30 test -f "$shortcut" || fail "the wizard's install made no Start-menu entry"
  next_page "$window" progress
  press "$window" Return
  next_page "$window" finish
  shows_field "$window" || fail "the finish page does not show the game's picture"
  press "$window" Return
  wait_until 60 game_window "$installed" || fail "the finish page's box did not start the installed game"
  wait "$wizard" || fail "the wizard's install failed"
}

install_with_wizard user no
say "the wizard installs, and its finish page starts the installed game"
install_with_wizard user yes
say "the wizard's upgrade asks before it ends the running game"

# The game the finish page started still runs. The registry's files are up to date once Wine's
# server has ended, after the upgrade.
run_beside_game "$setup" /S || fail "the silent upgrade failed"
check_install "$user_dir" "$user_windows_dir" "$user_shortcut" HKCU
check_nothing_for_the_machine
say "the wizard's install and a silent upgrade are for this user alone, writing nothing for the machine"
say "the silent upgrade ends the running game and keeps one uninstall entry"

start_game "$user_shortcut" "$user_windows_dir\\pokopon.exe"
say "the Start-menu entry starts the installed game"

# The uninstaller's wizard, the game running: アンインストール asks whether to end it; declined,
# the game and the page stay; agreed, the game ends and the uninstall goes on.
title='^ぽこぽん アンインストール'
wine "$user_windows_dir\\uninstall.exe" </dev/null >/dev/null 2>&1 &
wait_until 60 wizard_window "$title" >/dev/null || fail "the uninstaller's window did not show"
window=$(wizard_window "$title")
new_wizard
next_page "$window" uninstall-confirm
press "$window" Return
question "$title" "$window" uninstaller uninstall-game-running
press "$box" Escape
wait_until 10 no_box_of "$title" "$window" || fail "the question stayed after it was declined"
sleep 1
game_window "$user_windows_dir\\pokopon.exe" || fail "the game ended although the player declined"
[ -f "$user_dir/pokopon.exe" ] || fail "the uninstaller went on although the player declined"
press "$window" Return
question "$title" "$window" uninstaller uninstall-game-running
press "$box" Return
wait_until 10 no_game_window || fail "the game still runs after the player agreed to end it"
wait_until 30 test ! -e "$user_dir" || fail "the uninstaller's wizard did not remove the game"
new_wizard
next_page "$window" uninstall-progress
press "$window" Return
wineserver -w
check_uninstalled
say "the uninstaller's wizard asks before it ends the running game, and removes everything"

run "$setup" /S /CurrentUser || fail "the silent install for this user failed"
check_install "$user_dir" "$user_windows_dir" "$user_shortcut" HKCU
check_nothing_for_the_machine
start_game "$user_shortcut" "$user_windows_dir\\pokopon.exe"
run_beside_game "$user_windows_dir\\uninstall.exe" /S || fail "the silent uninstall failed"
check_uninstalled
say "silent install for this user; silent uninstall ends the running game and leaves nothing"

install_with_wizard machine no
run_beside_game "$setup" /S || fail "the silent upgrade for all users failed"
[ ! -e "$drive/Program Files (x86)/pokopon" ] || fail "the game went to Program Files (x86)"
[ ! -e "$user_dir" ] || fail "the install for all users went to the user's programs folder"
check_install "$machine_dir" "$machine_windows_dir" "$machine_shortcut" HKLM
run "$machine_windows_dir\\uninstall.exe" /S || fail "the silent uninstall for all users failed"
check_uninstalled
say "the wizard installs for all users in Program Files when chosen; a silent upgrade keeps it so, with one entry"

run "$setup" /S /AllUsers || fail "the silent install for all users failed"
check_install "$machine_dir" "$machine_windows_dir" "$machine_shortcut" HKLM
run "$machine_windows_dir\\uninstall.exe" /S || fail "the silent uninstall for all users failed"
check_uninstalled
say "silent install for all users (/AllUsers) and its silent uninstall"
