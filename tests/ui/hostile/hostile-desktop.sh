#!/usr/bin/env bash
# Starts the game where a desktop cannot serve it and checks that it says so itself, in one line
# on stderr, instead of aborting or flooding the terminal; and where a desktop or whatever started
# it treats it roughly, that it comes up whole, or ends, as a player would have it.
# Usage: hostile-desktop.sh <pokopon binary> <case>; the cases are the functions below.
set -euo pipefail

case=$2
who="hostile desktop ($case)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"

game_command=("$1")
mkdir -m 700 "$work/runtime"
# The game as a player's session would start it, without what the test runner has set.
game_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime")

no_display() {
  expect_refusal \
    "pokopon: there is no display to show the game on (DISPLAY is not set): start the game from a desktop session."
}

display_that_does_not_exist() {
  local number
  number=$(unused_display_number)
  expect_refusal "pokopon: cannot open the display \":$number\": start the game from a desktop session." \
    DISPLAY=":$number"
}

# Each case's screen: 1024 by 768, of `depth` bits.
start_screen() { start_xvfb "1024x768x$1"; }

eight_bit_screen() {
  start_screen 8
  expect_refusal \
    "pokopon: this screen shows only 8-bit colour; the game needs a screen of 16-bit colour or more." \
    DISPLAY="$display"
}

# Waits for the game's window on `display`; sets `window`.
wait_for_window() {
  window=""
  for _ in $(seq 150); do
    window=$(DISPLAY="$display" xdotool search --name '^ぽこぽん$' 2>/dev/null || true)
    [ -n "$window" ] && return
    alive || fail "the game ended"
    sleep 0.1
  done
  fail "the game's window never appeared"
}

# The fewest bits that Qt paints with: the game comes up there, and quietly.
sixteen_bit_screen() {
  start_screen 16
  start_game DISPLAY="$display"
  wait_for_window
  sleep 1
  alive || fail "the game ended"
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
  say "the game's window is up, and nothing on stderr"
}

no_japanese_fonts() {
  latin_fonts_only
  local line="pokopon: no Japanese font is installed, so the letters on the moles show as empty boxes: install"
  line+=" fonts-ipafont-gothic or fonts-noto-cjk."
  start_game QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$fonts"
  for _ in $(seq 150); do
    grep -qxF "$line" "$work/stderr" && break
    alive || fail "the game ended"
    sleep 0.1
  done
  grep -qxF "$line" "$work/stderr" || fail "the game did not say that the letters cannot be shown"
  # The game goes on behind its error box, and says it no more.
  sleep 1
  alive || fail "the game ended"
  local times
  times=$(grep -cxF "$line" "$work/stderr")
  [ "$times" -eq 1 ] || fail "the line came $times times"
  say "the line came once: $line"
}

# A session that names a Wayland compositor where none is: Qt would try Wayland and then X.
wayland_display_that_names_nothing() {
  expect_refusal "pokopon: there is no display to show the game on (no Wayland compositor answers at \"$work/runtime/wayland-gone\" and DISPLAY is not set): start the game from a desktop session." \
    WAYLAND_DISPLAY=wayland-gone
}

# A Wayland session whose compositor has ended and left its socket behind, which refuses.
wayland_session_whose_compositor_is_gone() {
  local socket="$work/runtime/wayland-0"
  perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1) or die "$!\n"' "$socket" ||
    fail "cannot leave a socket behind at $socket"
  [ -S "$socket" ] || fail "no socket at $socket"
  expect_refusal "pokopon: there is no display to show the game on (no Wayland compositor answers at \"$socket\" and DISPLAY is not set): start the game from a desktop session." \
    XDG_SESSION_TYPE=wayland
}

# Without a compositor, Qt takes the X display: the game plays there, without Qt's lines about the
# Wayland platform it could not start.
wayland_gone_but_x_answers() {
  start_screen 24
  start_game DISPLAY="$display" WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland
  wait_for_window
  sleep 1
  alive || fail "the game ended"
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
  say "the game's window is up on $display, and nothing on stderr"
}

# Another client destroys the game's window: the game ends, as its quit menu ends it.
window_destroyed_from_outside() {
  start_screen 24
  start_game DISPLAY="$display"
  wait_for_window
  DISPLAY="$display" xdotool windowclose "$window"
  wait_for_end 10 || fail "the game did not end"
  [ "$status" -eq 0 ] || fail "exit code $status, not 0"
  say "the game ended with exit code 0"
}

# Started with its standard streams closed, the game takes /dev/null for them, before the X
# connection could take their numbers; what it says on stderr (no Japanese fonts) goes nowhere.
standard_streams_closed() {
  start_screen 24
  latin_fonts_only
  "${game_env[@]}" DISPLAY="$display" FONTCONFIG_FILE="$fonts" "${game_command[@]}" <&- >&- 2>&- &
  pid=$!
  wait_for_window
  local fd target
  for fd in 0 1 2; do
    target=$(readlink "/proc/$pid/fd/$fd") || fail "the game has no descriptor $fd"
    [ "$target" = /dev/null ] || fail "descriptor $fd is $target, not /dev/null"
  done
  sleep 1
  alive || fail "the game ended"
  say "descriptors 0, 1 and 2 are /dev/null and the game is up"
}

# The player closes the window (Alt+F4 to the window manager) and answers the question with Enter:
# the game ends with exit code 0 and says nothing, also in the sanitizer build, whose leak check
# runs at that exit.
closed_by_the_player() {
  start_screen 24
  start_openbox
  start_game DISPLAY="$display"
  wait_for_window
  # The window is named before it is mapped, and a window manager that has just started may not
  # yet hold its key bindings: a press that came too early is pressed again, as a player would.
  # One that came late and closed the question the first one opened asks it anew.
  local box="" attempt
  for attempt in $(seq 5); do
    DISPLAY="$display" xdotool search --onlyvisible --name '^ぽこぽん$' >/dev/null 2>&1 || { sleep 0.2; continue; }
    DISPLAY="$display" xdotool windowactivate --sync "$window" key alt+F4
    for _ in $(seq 30); do
      box=$(DISPLAY="$display" xdotool search --onlyvisible --name '^お知らせ$' 2>/dev/null || true)
      [ -n "$box" ] && break 2
      alive || fail "the game ended before its question"
      sleep 0.1
    done
  done
  [ -n "$box" ] || fail "the question never came"
  DISPLAY="$display" xdotool windowactivate --sync "$box" key Return
  wait_for_end 10 || fail "the game did not end"
  [ "$status" -eq 0 ] || fail "exit code $status, not 0"
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
  say "the game ended with exit code 0, and nothing on stderr"
}

# The menu bar as the screen shows it, in the form's Japanese face whatever the desktop's font:
# its three captions apart, each with blank rows above and below it, none cut by the bar's edges.
menu_bar_captions_whole() { # openbox|none: the window manager
  start_screen 24
  [ "$1" = none ] || start_openbox
  start_game DISPLAY="$display"
  wait_for_window
  local found=""
  for _ in $(seq 50); do
    sleep 0.2
    DISPLAY="$display" import -window root "$work/shot.png" 2>/dev/null || continue
    # One reading of the screen's top: the bar's rows (above the playfield's light green and the
    # line that parts them), the rows its dark text spans and the number of runs of columns with
    # text, runs less than 8 pixels apart being one caption.
    found=$(convert "$work/shot.png" -crop 1024x120+0+0 txt:- | awk -F'[,:() ]+' '
      NR > 1 { c[$1, $2] = $3 " " $4 " " $5; ink[$1, $2] = $3 + $4 + $5 < 384; w = $1 > w ? $1 : w; h = $2 }
      END {
        x = w - 4
        for (y = 0; y <= h; y++) if (c[x, y] == "221 255 221") { field = y; break }
        if (field == "") exit
        bottom = field - 2
        for (top = bottom; top > 0 && c[x, top - 1] == c[x, bottom]; top--) {}
        inkTop = -1; inkBottom = -1; captions = 0; last = -100
        for (i = 0; i <= w; i++) {
          column = 0
          for (y = top; y <= bottom; y++) {
            if (!ink[i, y]) continue
            column = 1
            if (inkTop < 0) inkTop = y; else if (y < inkTop) inkTop = y
            if (y > inkBottom) inkBottom = y
          }
          if (column) { if (i - last > 8) captions++; last = i }
        }
        print top, bottom, inkTop, inkBottom, captions
      }')
    [ -n "$found" ] && break
  done
  [ -n "$found" ] || fail "the playfield never appeared"
  local top bottom inkTop inkBottom captions
  read -r top bottom inkTop inkBottom captions <<<"$found"
  say "bar rows $top-$bottom, text rows $inkTop-$inkBottom, $captions captions"
  [ "$captions" -eq 3 ] || fail "$captions captions on the bar, not 3"
  [ "$inkTop" -gt "$top" ] && [ "$inkBottom" -lt "$bottom" ] || fail "the captions are cut by the bar's edges"
}

menu_bar_without_a_window_manager() { menu_bar_captions_whole none; }
menu_bar_under_openbox() { menu_bar_captions_whole openbox; }

# A count of 200 digits, then one of 450, typed into the settings: each error box lies within the
# screen, its OK button with it (what it shows of the number is checked in the platform's tests).
long_number_error_box() {
  start_screen 24
  start_game DISPLAY="$display"
  wait_for_window
  DISPLAY="$display" xdotool windowfocus --sync "$window" key --delay 30 alt+c
  sleep 0.5
  # Tab takes the focus to これでいいよ, the next to the count, selected whole.
  DISPLAY="$display" xdotool key --delay 30 Tab Tab
  local digits box geometry
  for digits in 200 450; do
    DISPLAY="$display" xdotool type --delay 2 "$(printf '7%.0s' $(seq "$digits"))"
    DISPLAY="$display" xdotool key alt+y
    box=""
    for _ in $(seq 100); do
      box=$(DISPLAY="$display" xdotool search --onlyvisible --name '^pokopon$' 2>/dev/null || true)
      [ -n "$box" ] && break
      sleep 0.1
    done
    [ -n "$box" ] || fail "no error box for $digits digits"
    # left top width height, once the box has its size.
    sleep 0.3
    geometry=$(DISPLAY="$display" xwininfo -id "$box" |
      awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2} /Width/{w=$2} /Height/{h=$2}
               END{print x + 0, y + 0, w + 0, h + 0}')
    read -r left top width height <<<"$geometry"
    say "$digits digits: a box ${width}x$height at $left,$top"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le 1024 ] && [ $((top + height)) -le 768 ] ||
      fail "the box for $digits digits is not within the 1024x768 screen"
    # Enter presses OK; the focus goes back to the rejected count, which is selected whole for the
    # next to take its place.
    DISPLAY="$display" xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
      DISPLAY="$display" xdotool search --onlyvisible --name '^pokopon$' >/dev/null 2>&1 || break
      sleep 0.1
    done
    DISPLAY="$display" xdotool windowfocus --sync "$window" key --delay 30 ctrl+a
  done
  alive || fail "the game ended"
}

declare -F "$case" >/dev/null || fail "no such case"
"$case"
