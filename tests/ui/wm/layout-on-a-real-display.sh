#!/usr/bin/env bash
# Starts the game on a private Xvfb screen, with a window manager or without one, and checks that
# the start board stands where the layout formulas put it for the client area the player gets:
# left = W/2 - 433/2 and top = trunc(H * 0.8 * 0.5 - 233/2) with integer halving, W and H the
# playfield's size.
# Usage: layout-on-a-real-display.sh <pokopon binary> openbox|none
set -euo pipefail

game=$1
wm=$2
width=1280
height=800
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "layout ($wm): $*" >&2
  exit 1
}

# A display number nobody uses: Xvfb says so itself when it is taken.
for display in $(seq 80 120); do
  [ -e "/tmp/.X11-unix/X$display" ] && continue
  Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
  [ -e "/tmp/.X11-unix/X$display" ] && break
done
export DISPLAY=":$display"

if [ "$wm" = openbox ]; then
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  pids+=($!)
  # The window manager is up once it owns the screen's selection.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

runtime="$work/runtime"
mkdir -m 700 "$runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$game" >"$work/game.log" 2>&1 &
pids+=($!)

green='(221,255,221)'
pixel() { # x y
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 2p | grep -o '([0-9,]*)' | head -1
}

# Waits until the board is on the screen, then measures.
for _ in $(seq 100); do
  sleep 0.2
  import -window root "$work/shot.png" 2>/dev/null || continue
  # The playfield's top: the first light-green row at the left edge.
  top=""
  for y in $(seq 0 120); do
    if [ "$(pixel 5 "$y")" = "$green" ]; then top=$y; break; fi
  done
  [ -n "$top" ] || continue
  # The board's top: the first row below it, in the middle, that is not playfield.
  boardTop=""
  for y in $(seq "$top" "$height"); do
    if [ "$(pixel $((width / 2)) "$y")" != "$green" ]; then boardTop=$y; break; fi
  done
  [ -n "$boardTop" ] && break
done
[ -n "${boardTop:-}" ] || fail "the start board never appeared"

boardLeft=""
for x in $(seq 0 $((width / 2))); do
  if [ "$(pixel "$x" $((boardTop + 40)))" != "$green" ]; then boardLeft=$x; break; fi
done

fieldHeight=$((height - top))
expectedTop=$((top + (fieldHeight * 4 - 1160) / 10))
expectedLeft=$((width / 2 - 433 / 2))
echo "layout ($wm): playfield from row $top, ${width}x$fieldHeight; board at $boardLeft,$boardTop," \
  "formulas give $expectedLeft,$expectedTop"
[ "$boardTop" -eq "$expectedTop" ] && [ "$boardLeft" -eq "$expectedLeft" ] ||
  fail "the start board is not where the formulas put it"
