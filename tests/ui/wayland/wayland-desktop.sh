#!/usr/bin/env bash
# The game on a Wayland desktop as a player has one: headless sway, tiling, at the scale a case
# names, its keys typed by wtype on a virtual keyboard and the screen read by grim. Checks that the
# start and results boards stand where the layout formulas put them for the client area shown,
# left = W/2 - 433/2 and top = trunc(H * 0.8 * 0.5 - 233/2) with integer halving, W and H the
# playfield's size in the form's units; that a round typed on the keyboard ends with results that
# add up to the keys sent; that after a change of the output's scale the window is as a fresh
# start at the new scale shows it; and that beside a second window every board is whole.
# With POKOPON_SHOTS_TO set, the run's screenshots are copied into that folder.
# Usage: wayland-desktop.sh <pokopon binary> <ui_desktop_tests binary> <case>; the cases are the
# functions below.
set -euo pipefail

game=$1
ui_tests=$2
case=$3
who="wayland desktop ($case)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/sway-session.sh
source "$here/../support/sway-session.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"
need_tools sway swaymsg grim wtype setpriv convert compare

# Each wtype call makes a new virtual keyboard, which drops the keys that come at once.
typer=(wtype -s 500)
maroon=800000 teal=008080

own_cleanup() {
  if [ -n "${POKOPON_SHOTS_TO:-}" ] && [ -d "$work/shots" ]; then
    local shot
    for shot in "$work"/shots/*.png; do
      [ -e "$shot" ] && cp "$shot" "$POKOPON_SHOTS_TO/wayland-${case//./-}-$(basename "$shot")"
    done
  fi
  return 0
}

# The session, with a folder for its pictures; the game as a player's session starts it, which
# picks Wayland by itself.
start_desktop() { # SCALE
  scale=$1
  start_sway "$scale"
  player_folder shots
  game_command=("$(player_copy "$game")")
  game_env=("${as_player[@]}" "${session_env[@]}")
}

shot() { player grim "$work/shots/$1.png"; }

# Bounding boxes "left top width height" in the picture's pixels, one line each: the playfield's
# light green, then `colour`'s, empty where it does not appear. The border makes the corner, which
# -trim takes for the background, not the colour.
boxes() { # PICTURE COLOUR [CROP]
  local args=("$1" -alpha off)
  [ -z "${3:-}" ] || args+=(-crop "$3" +repage)
  local colour
  for colour in DDFFDD "$2"; do
    args+=(\( +clone -fill black +opaque "#$colour" -bordercolor black -border 1 -format '%@\n' -write info: +delete \))
  done
  convert "${args[@]}" null: 2>/dev/null | awk -F'[x+]' '{ if ($1 > 0) print $3 - 1, $4 - 1, $1, $2; else print "" }'
}

# The board of `colour` stands where the formulas put it, whole, for the playfield shown: measured
# in the screen's pixels, where a unit is `scale` pixels. The board's colour fills what lies inside
# its one-unit bevel. At a fractional scale the compositor shrinks what Qt drew at 2, blending the
# edges: a pixel off either way then passes.
check_board() { # PICTURE COLOUR NAME [CROP]
  local shown field board
  shown=$(boxes "$1" "$2" "${4:-}")
  field=$(sed -n 1p <<<"$shown") board=$(sed -n 2p <<<"$shown")
  [ -n "$field" ] && [ -n "$board" ] || fail "no playfield or no $3 in $(basename "$1")"
  local verdict
  verdict=$(awk -v s="$scale" -v field="$field" -v board="$board" 'BEGIN {
    split(field, f, " "); split(board, b, " ")
    w = int(f[3] / s + 0.5); h = int(f[4] / s + 0.5)
    left = int(w / 2) - 216; top = int(h * 0.8 * 0.5 - 116)
    want[1] = f[1] + left * s; want[2] = f[2] + top * s; want[3] = 433 * s; want[4] = 233 * s
    got[1] = b[1] - s; got[2] = b[2] - s; got[3] = b[3] + 2 * s; got[4] = b[4] + 2 * s
    slack = (s == int(s)) ? 0 : 1.5
    ok = 1
    for (i = 1; i <= 4; i++) { d = got[i] - want[i]; if (d < -slack || d > slack) ok = 0 }
    printf "%s: playfield %dx%d units at %d,%d; board %dx%d at %d,%d, the formulas give %dx%d at %d,%d\n",
      ok ? "ok" : "wrong", w, h, f[1], f[2], got[3], got[4], got[1], got[2], want[3], want[4], want[1], want[2]
  }')
  say "$3 in $(basename "$1"): $verdict"
  [[ $verdict == ok:* ]] || fail "the $3 is not where the formulas put it"
}

# Waits until the screen shows `colour` and stays the same over two looks, the compositor and the
# game having done with sizing the window; sets `last`, the picture.
settled() { # NAME COLOUR
  local previous="" sum
  for _ in $(seq 50); do
    sleep 0.3
    alive || fail "the game ended"
    shot "$1" || continue
    sum=$(md5sum <"$work/shots/$1.png")
    if [ "$sum" = "$previous" ] && [ -n "$(boxes "$work/shots/$1.png" "$2" | sed -n 2p)" ]; then
      last="$work/shots/$1.png"
      return 0
    fi
    previous=$sum
  done
  fail "the screen did not settle on a window showing #$2"
}

# The player opens the settings with Alt+C and closes them again with Alt+C, their キャンセル(&C):
# from then on the window is laid out no more for the size it is given, as a first show is.
open_and_cancel_settings() {
  player "${typer[@]}" -M alt -k c -m alt
  wait_until 10 start_board_shown no || fail "Alt+C did not open the settings, which cover the start board"
  player "${typer[@]}" -M alt -k c -m alt
  wait_until 10 start_board_shown yes || fail "Alt+C did not close the settings"
}
start_board_shown() { # yes|no
  shot probe || return 1
  local board
  board=$(boxes "$work/shots/probe.png" "$maroon" | sed -n 2p)
  rm -f "$work/shots/probe.png"
  if [ "$1" = yes ]; then [ -n "$board" ]; else [ -z "$board" ]; fi
}

window_count() { player swaymsg -t get_tree | grep -c '"app_id": "pokopon"' || true; }
window_up() { [ "$(window_count)" -ge "${1:-1}" ]; }

start_the_game() {
  start_game
  wait_until 20 window_up || fail "the game's window never appeared"
  settled "$1" "$maroon"
}

round_at_scale() { # SCALE
  start_desktop "$1"
  local round
  round=$(player_copy "$ui_tests")
  local status=0
  player QT_QPA_PLATFORM=wayland POKOPON_TEST_TYPER="${typer[*]}" POKOPON_TEST_CAMERA=grim \
    POKOPON_TEST_SHOTS="$work/shots" "$round" >"$work/round.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { sed 's/^/  /' "$work/round.log" >&2; fail "the round failed"; }
  say "$(grep '^results:' "$work/round.log")"
  check_board "$work/shots/start.png" "$maroon" "start board"
  check_board "$work/shots/results.png" "$teal" "results board"
}
round_at_scale_1() { round_at_scale 1; }
round_at_scale_1.5() { round_at_scale 1.5; }
round_at_scale_2() { round_at_scale 2; }

# Started at 2 and at 1 and then changed to 2, each after the player's first act: the screens are
# the same, pixel for pixel. Then a round runs through another change, 1 to 2, and goes on.
scale_changed_while_running() {
  start_desktop 2
  start_the_game fresh-at-2
  open_and_cancel_settings
  settled fresh-at-2 "$maroon"
  kill "$pid"
  wait_for_end 10 || fail "the game did not end"

  player swaymsg output "$output" scale 1 >/dev/null
  start_the_game started-at-1
  open_and_cancel_settings
  settled started-at-1 "$maroon"
  player swaymsg output "$output" scale 2 >/dev/null
  settled changed-to-2 "$maroon"
  check_board "$last" "$maroon" "start board"
  # The playfield, and the board's place and size, pixel for pixel. Not what Qt draws of the
  # controls themselves: after a change, Qt 6.4 draws the texts with the faces it made at the old
  # scale, hinted for it, and the bevels a shade apart.
  local fresh changed
  fresh=$(boxes "$work/shots/fresh-at-2.png" "$maroon") changed=$(boxes "$last" "$maroon")
  [ "$fresh" = "$changed" ] || fail "playfield and board at $(tr '\n' ' ' <<<"$changed"), at a fresh start $(tr '\n' ' ' <<<"$fresh")"
  local top bx by bw bh differing
  read -r _ top _ _ < <(sed -n 1p <<<"$changed")
  read -r bx by bw bh < <(sed -n 2p <<<"$changed")
  local mask=(-fill black -draw "rectangle 0,0 1919,$((top - 1))"
    -draw "rectangle $((bx - 2)),$((by - 2)) $((bx + bw + 1)),$((by + bh + 1))")
  convert "$work/shots/fresh-at-2.png" "${mask[@]}" "$work/fresh.png"
  convert "$last" "${mask[@]}" "$work/changed.png"
  differing=$(compare -metric AE "$work/fresh.png" "$work/changed.png" null: 2>&1 || true)
  say "the playfield and the board stand as at a fresh start at 2; $differing pixels of the playfield differ"
  [ "$differing" = 0 ] || fail "the playfield after the change is not as a fresh start at 2 shows it"

  player swaymsg output "$output" scale 1 >/dev/null
  settled back-at-1 "$maroon"
  player "${typer[@]}" -M alt -k s -m alt
  sleep 3
  player swaymsg output "$output" scale 2 >/dev/null
  sleep 2
  shot greeting-changed-to-2
  alive || fail "the game ended"
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
}

# The game has been used when a second window opens: the tiling halves its width, and each board
# that would now be cut off is placed again; every board of the game's is whole.
tiled_beside_another_window() {
  start_desktop 1
  start_the_game alone
  check_board "$last" "$maroon" "start board"
  open_and_cancel_settings
  local first=$pid
  start_game
  wait_until 20 window_up 2 || fail "the second window never appeared"
  pid=$first
  settled tiled "$maroon"
  check_board "$last" "$maroon" "start board of the game on the left" 960x1080+0+0
}

"$case"
