#!/usr/bin/env bash
# Starts the game on a private Xvfb screen, with a window manager or without one, and checks that
# the start board stands where the layout formulas put it for the client area the player gets:
# left = W/2 - 433/2 and top = trunc(H * 0.8 * 0.5 - 233/2) with integer halving, W and H the
# playfield's size.
# Usage: layout-on-a-real-display.sh <pokopon binary> openbox|none
set -euo pipefail

wm=$2
width=1280
height=800
who="layout ($wm)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"

start_xvfb "${width}x${height}x24"
if [ "$wm" = openbox ]; then start_openbox; fi

mkdir -m 700 "$work/runtime"
game_command=("$1")
game_env=(env XDG_RUNTIME_DIR="$work/runtime")
start_game QT_QPA_PLATFORM=xcb

# A screenshot, read once: the bounding boxes "left top width height" of the playfield's light
# green and of the start board's maroon, one line each, empty where the colour does not appear.
# The border makes the corner, which -trim takes for the background, not the colour.
boxes() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  local colour args=("$work/shot.png" -alpha off)
  for colour in DDFFDD 800000; do
    args+=(\( +clone -fill black +opaque "#$colour" -bordercolor black -border 1 -format '%@\n' -write info: +delete \))
  done
  convert "${args[@]}" null: 2>/dev/null |
    awk -F'[x+]' '{ if ($1 > 0) print $3 - 1, $4 - 1, $1, $2; else print "" }'
}

# Waits until the board is on the screen and stays where it is: the window manager may still size
# the window after it shows.
shown="" last=""
for _ in $(seq 100); do
  sleep 0.2
  shown=$(boxes) || continue
  [ "$(sed -n 2p <<<"$shown")" != "" ] && [ "$shown" = "$last" ] && break
  last=$shown
done
read -r _ top _ _ < <(sed -n 1p <<<"$shown") || true
read -r boardLeft boardTop boardWidth boardHeight < <(sed -n 2p <<<"$shown") || true
[ -n "${top:-}" ] && [ -n "${boardTop:-}" ] || fail "the start board never appeared"
# The board's colour fills what lies inside its one-pixel bevel.
boardLeft=$((boardLeft - 1)) boardTop=$((boardTop - 1))
boardWidth=$((boardWidth + 2)) boardHeight=$((boardHeight + 2))

fieldHeight=$((height - top))
expectedTop=$((top + (fieldHeight * 4 - 1160) / 10))
expectedLeft=$((width / 2 - 433 / 2))
say "playfield from row $top, ${width}x$fieldHeight; board ${boardWidth}x$boardHeight at" \
  "$boardLeft,$boardTop, formulas give 433x233 at $expectedLeft,$expectedTop"
[ "$boardTop" -eq "$expectedTop" ] && [ "$boardLeft" -eq "$expectedLeft" ] &&
  [ "$boardWidth" -eq 433 ] && [ "$boardHeight" -eq 233 ] ||
  fail "the start board is not where the formulas put it"
