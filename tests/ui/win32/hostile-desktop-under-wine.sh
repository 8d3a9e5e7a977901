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

say() { echo "hostile desktop under Wine ($case): $*"; }
fail() {
  say "FAILED: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the game's stderr:" >&2
    sed 's/^/  /' "$work/stderr" >&2
  fi
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/hostile-under-wine-$case.png" &&
    say "the last screenshot is ${TMPDIR:-/tmp}/hostile-under-wine-$case.png" >&2
  exit 1
}

for tool in Xvfb xdotool import convert wine wineserver flock; do
  command -v "$tool" >/dev/null || { say "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
prefix=""
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$prefix" ]; then
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$(dirname "$base")"
base=$(cd "$(dirname "$base")" && pwd)/$(basename "$base")
flock "$base.lock" bash "$repo/scripts/wine-prefix.sh" "$base" "$arch" unmanaged >/dev/null
# Beside the prefix, for the hard links to reach it (scripts/wine-prefix-copy.sh). A server of the
# prefix's own keeps the X screen it first had; the copy's is this case's alone.
prefix=$(mktemp -d "$base-hostile.XXXXXX")
bash "$repo/scripts/wine-prefix-copy.sh" "$base" "$prefix"
export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"

# ---- the prefix as a player's may be ------------------------------------------------------------

# As a fresh prefix has it: no font substitutes that name the IPA fonts for the faces of the form
# and of Wine's own menus and boxes. The fonts themselves are still there.
without_font_substitutes() {
  sed -i -E '/^"[^"]*"="IPAP?(Gothic|Mincho)"$/d' "$prefix/system.reg"
  ! grep -qE '="IPAP?(Gothic|Mincho)"$' "$prefix/system.reg" || fail "the font substitutes are still there"
}

# As on a machine with only a Latin font: fontconfig shows DejaVu alone, and the prefix forgets the
# fonts it found through fontconfig before (their files are named by Z: paths); sets `fonts`.
latin_fonts_only() {
  local latin=/usr/share/fonts/truetype/dejavu
  [ -d "$latin" ] || fail "no $latin to stand for the fonts that are left"
  fonts="$work/fonts.conf"
  cat >"$fonts" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$latin</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
CONF
  sed -i '/="Z:\\\\/d' "$prefix/system.reg" "$prefix/user.reg"
  ! grep -q 'IPAPGothic (TrueType)' "$prefix/system.reg" "$prefix/user.reg" || fail "the prefix still knows the IPA fonts"
}

# ---- starting it --------------------------------------------------------------------------------

# A private Xvfb screen of `depth` bits, 1280 by `height`; sets `display`, `width` and `height`. It
# does not reset when its last client leaves: this script's looks come and go while Wine's
# processes are still connecting, and a server that resets refuses them for that moment.
start_xvfb() { # depth [height]
  width=1280
  height=${2:-800}
  Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  display=":$(cat "$work/display")"
  export DISPLAY=$display
}

# Runs the game and expects it to end at once with exit code 1 and `line` as all of its stderr.
expect_refusal() { # line, then the command's environment settings
  local line=$1
  shift
  local status=0
  env "$@" timeout 30 wine "$game" >/dev/null 2>"$work/stderr" || status=$?
  [ "$status" -ne 124 ] || fail "the game did not end"
  [ "$status" -eq 1 ] || fail "exit code $status, not 1"
  [ "$(cat "$work/stderr")" = "$line" ] || fail "stderr is not the one line: $line"
  say "exit code 1 and one line: $line"
}

# Starts the game in the background with these environment settings; sets `pid`.
start_game() { # environment settings
  env "$@" wine "$game" >/dev/null 2>"$work/stderr" &
  pid=$!
  pids+=("$pid")
}

# Waits for the game to end by itself; sets `status` to its exit code.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end"
  status=0
  wait "$pid" || status=$?
  # Its number may now be another process's: the cleanup leaves it alone.
  local others=() p
  for p in "${pids[@]}"; do [ "$p" = "$pid" ] || others+=("$p"); done
  pids=("${others[@]}")
}

# ---- looking ------------------------------------------------------------------------------------

# Repeats a check every 0.2 s until it holds or `seconds` have passed: wait_until SECONDS COMMAND...
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

shoot() { import -window root "$work/shot.png" 2>/dev/null; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! shown "$1"; }
alive() { kill -0 "$pid" 2>/dev/null; }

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
  start_xvfb 8 1024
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
  wait_for_end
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
  start_xvfb 24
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
  latin_fonts_only
  fonts_missing "$letters_line
$desktop_line" "$letters_box

$desktop_box" FONTCONFIG_FILE="$fonts"
}

# A count of 200 digits and then one of 450, typed into the settings: each box lies within the
# screen, OK button and all; the 200 digits show whole, and of the 450 both ends show with "…"
# between them. The prefix is the tests' own: nothing on stderr.
long_number_error_box() {
  start_xvfb 24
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
