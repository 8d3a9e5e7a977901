#!/usr/bin/env bash
# Starts pokopon.exe under Wine where a desktop cannot serve it and checks that it says so itself:
# a line on stderr and exit code 1 where it cannot be played, with a box that says why where a box
# can be shown; a line and a box where fonts are missing, after which it plays on; and an error box
# that stays on the screen, and shows its text whole or marks what it leaves out, however long the
# number the player typed.
# Usage: hostile-desktop-under-wine.sh POKOPON.EXE WINDOW-TEXTS.EXE PREFIX win64|win32 CASE
# The cases are the functions below. PREFIX is the test programs' prefix (made by
# scripts/wine-prefix.sh when missing, unmanaged): each case runs in a copy of its own, its files
# hard links to PREFIX's but its registry its own, with a Wine server and an X screen of its own.
# Exits with 77, a skip, when a tool is missing.
set -euo pipefail

game=$1
texts=$2
base=$3
arch=$4
case=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../../.." && pwd)
who="hostile desktop under Wine ($case)"
keep_screen="hostile-under-wine-$case"
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"
# shellcheck source=../../../scripts/wine-loader.sh
source "$repo/scripts/wine-loader.sh"
need_tools Xvfb xdotool import convert wine wineserver flock

# shellcheck source=prefix-copy.sh
source "$here/prefix-copy.sh"
in_prefix_copy "$base" hostile

# ---- the prefix as a player's may be ------------------------------------------------------------

# As a fresh prefix has it: no font substitutes that name the IPA fonts for the faces of the form
# and of Wine's own menus and boxes. The fonts themselves are still there.
without_font_substitutes() {
  sed -i -E '/^"[^"]*"="IPAP?(Gothic|Mincho)"$/d' "$prefix/system.reg"
  ! grep -qE '="IPAP?(Gothic|Mincho)"$' "$prefix/system.reg" || fail "the font substitutes are still there"
}

# As on a machine with only a Latin font: fontconfig shows DejaVu alone, and the prefix forgets the
# fonts it found through fontconfig before (their files are named by Z: paths); sets `fonts`.
only_a_latin_font() {
  latin_fonts_only
  sed -i '/="Z:\\\\/d' "$prefix/system.reg" "$prefix/user.reg"
  ! grep -q 'IPAPGothic (TrueType)' "$prefix/system.reg" "$prefix/user.reg" || fail "the prefix still knows the IPA fonts"
}

# ---- starting it --------------------------------------------------------------------------------

# Each case's screen: 1280 by `height`, of `depth` bits; sets `width` and `height`.
start_screen() { # depth [height]
  width=1280
  height=${2:-800}
  start_xvfb "${width}x${height}x$1"
}

# ---- looking ------------------------------------------------------------------------------------

shoot() { import -window root "$work/shot.png" 2>/dev/null; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! shown "$1"; }

# What window-texts.exe reads of the windows captioned $1 (see WindowTexts.cpp), into `$work/$1`.
read_controls() { wine "$texts" "$1" 2>/dev/null | tr -d '\r' >"$work/$1"; }
# From the last reading of the box: its rectangle "left top right bottom", its text's, its text
# (line breaks as spaces) and its OK button's rectangle.
box_rect() { awk -F'\t' '$1 == 0 { print $3, $4, $5, $6; exit }' "$work/pokopon"; }
text_rect() { awk -F'\t' '$2 == "Static" && $9 != "" { print $3, $4, $5, $6; exit }' "$work/pokopon"; }
box_text() { awk -F'\t' '$2 == "Static" && $9 != "" { print $9; exit }' "$work/pokopon"; }
ok_rect() { awk -F'\t' '$2 == "Button" && $9 == "OK" { print $3, $4, $5, $6; exit }' "$work/pokopon"; }
# The text as the box shows it, and as given, each with its runs of spaces and line breaks as one
# space: the box breaks long lines where they have spaces.
squeezed() { tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }

# Waits for the error box, reads it and checks that it lies within the screen, OK button and all.
read_box() {
  wait_until 30 shown pokopon || fail "no box"
  read_controls pokopon
  local left top right bottom
  read -r left top right bottom < <(box_rect)
  say "box ${left},${top} to ${right},${bottom} on a ${width}x$height screen"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$width" ] && [ "$bottom" -le "$height" ] ||
    fail "the box ${left},${top} to ${right},${bottom} is not within the ${width}x$height screen"
  local okLeft okTop okRight okBottom
  read -r okLeft okTop okRight okBottom < <(ok_rect) || fail "the box has no OK button"
  [ "$okLeft" -ge "$left" ] && [ "$okTop" -ge "$top" ] && [ "$okRight" -le "$right" ] && [ "$okBottom" -le "$bottom" ] ||
    fail "the OK button ${okLeft},${okTop} to ${okRight},${okBottom} is not within the box"
}

# Closes the error box as a player does, with its OK button.
press_ok() {
  local left top right bottom
  read -r left top right bottom < <(ok_rect)
  xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
  wait_until 10 gone pokopon || fail "OK did not close the box"
}

# Keys go to the X window with the input focus; with no window manager nobody gives it out.
press() { # KEYS...
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^ぽこぽん$' | head -1)"
  xdotool key --delay 30 "$@"
}

# Whether the screen shows colour RRGGBB anywhere.
shows_colour() { shoot && [ "$(convert "$work/shot.png" -alpha off -fill black +opaque "#$1" -format '%[fx:maxima]' info:)" != 0 ]; }
start_board() { shows_colour 800000; }
no_start_board() { ! start_board; }

# The game plays on: its start board (the design's maroon) is up, and a round takes its place.
plays_on() {
  wait_until 30 start_board || fail "the start board never came up"
  press alt+s
  wait_until 10 no_start_board || fail "no round started: the start board stayed"
  alive || fail "the game ended"
  say "the game plays on: a round took the start board's place"
}

# ---- the cases ----------------------------------------------------------------------------------

no_display() {
  expect_refusal \
    "pokopon: there is no display to show the game on (DISPLAY is not set): start the game from a desktop session." \
    -u DISPLAY
}

display_that_does_not_exist() {
  local number=119
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 100)); done
  expect_refusal "pokopon: cannot open the display \":$number\": start the game from a desktop session." \
    DISPLAY=":$number"
}

# The box on a screen of 8 bits: its text, and the text readable, written over the box's face and
# not in black bars; then, once the player has read it, exit code 1.
too_few_colours() { # the box's text
  start_screen 8 1024
  start_game
  read_box
  [ "$(box_text | squeezed)" = "$(printf '%s' "$1" | squeezed)" ] || fail "the box says '$(box_text)'"
  local left top right bottom dark
  read -r left top right bottom < <(text_rect)
  shoot || fail "no screenshot"
  # Letters leave most of their lines' space light; a black bar would leave none.
  dark=$(convert "$work/shot.png" -crop "$((right - left))x$((bottom - top))+$left+$top" -alpha off \
    -fill white +opaque black -format '%[fx:round(100 * (1 - mean))]' info:)
  say "the box's text is $dark per cent black"
  [ "$dark" -lt 40 ] || fail "the box's text is $dark per cent black: not readable"
  press_ok
  wait_for_end 10 || fail "the game did not end"
  [ "$status" -eq 1 ] || fail "exit code $status, not 1"
  [ "$(cat "$work/stderr")" = "pokopon: this screen shows only 8-bit colour; the game needs a screen of 16-bit colour or more." ] ||
    fail "stderr is not the one line"
  say "a box, a line and exit code 1"
}

eight_bit_screen() {
  too_few_colours "この画面の色は 8 ビットしかないため、
ゲームの画面を表示できません。

画面の色を 16 ビット以上にしてから、
もう一度起動してください。"
}

# Where the box's font has no Japanese, the box says it in English.
eight_bit_screen_without_font_substitutes() {
  without_font_substitutes
  too_few_colours "This screen shows only 8-bit colour, so the game's screen cannot be shown.

Set the screen to 16-bit colour or more and start the game again."
}

letters_line="pokopon: no Japanese font is installed, so the letters on the moles show as empty boxes: install a Japanese font (under Wine: fonts-ipafont-gothic or fonts-noto-cjk)."
letters_box="No Japanese font is installed, so the letters on the moles show as empty boxes. Install a Japanese font: on Windows, the Japanese language's fonts; under Wine, fonts-ipafont-gothic or fonts-noto-cjk."
desktop_line="pokopon: the desktop's fonts for menus and boxes have no Japanese, so the menus and the questions show as empty boxes (under Wine: a font substitute that names a Japanese font for MS Shell Dlg)."
desktop_box="The desktop's fonts for menus and boxes have no Japanese, so the menus and the questions show as empty boxes. Under Wine, a font substitute that names a Japanese font for MS Shell Dlg mends that. The menus, from the left: settings, start, quit."

# The box and the lines come once, and the game plays on behind the box and after it.
fonts_missing() { # lines, box text, then the game's environment settings
  local lines=$1 text=$2
  shift 2
  start_screen 24
  start_game "$@"
  read_box
  [ "$(box_text | squeezed)" = "$(printf '%s' "$text" | squeezed)" ] || fail "the box says '$(box_text)'"
  [ "$(cat "$work/stderr")" = "$lines" ] || fail "stderr is not the lines: $lines"
  press_ok
  plays_on
  [ "$(cat "$work/stderr")" = "$lines" ] || fail "the game wrote more to stderr"
}

# The game's own faces are found (the IPA fonts), Wine's menus and boxes have none.
no_font_substitutes() {
  without_font_substitutes
  fonts_missing "$desktop_line" "$desktop_box"
}

# No face has Japanese at all.
no_japanese_fonts() {
  only_a_latin_font
  fonts_missing "$letters_line
$desktop_line" "$letters_box

$desktop_box" FONTCONFIG_FILE="$fonts"
}

# A count of 200 digits and then one of 450, typed into the settings: each box lies within the
# screen, OK button and all; the 200 digits show whole, and of the 450 both ends show with "…"
# between them. The prefix is the tests' own: nothing on stderr.
long_number_error_box() {
  start_screen 24
  start_game
  wait_until 30 shown ぽこぽん || fail "the game's window never appeared"
  press alt+c
  # The window keeps the focus when the panel opens: Tab takes it to これでいいよ, the next to the
  # count, selected whole.
  press Tab Tab
  local digits number shown left top right bottom
  for digits in 200 450; do
    number=$(printf '7%.0s' $(seq "$digits"))
    xdotool type --delay 2 "$number"
    press alt+y
    read_box
    shown=$(box_text | tr -d ' ')
    say "$digits digits: $(box_text)"
    if [ "$digits" = 200 ]; then
      [ "$shown" = "'$number'は整数ではありません." ] || fail "the 200 digits are not shown whole"
    else
      [[ "$shown" =~ ^\'7+…7+\'は整数ではありません\.$ ]] || fail "the 450 digits are not shown by their ends around …"
    fi
    press_ok
    # The rejected count stays as typed: selected whole, the next takes its place.
    read_controls ぽこぽん
    read -r left top right bottom < <(awk -F'\t' -v t="$number" '$2 == "Edit" && $9 == t { print $3, $4, $5, $6; exit }' "$work/ぽこぽん") ||
      fail "the count is not left as typed"
    xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
    press End shift+Home
  done
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
}

declare -F "$case" >/dev/null || fail "no such case"
"$case"
