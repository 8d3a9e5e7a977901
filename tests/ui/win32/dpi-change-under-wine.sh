#!/usr/bin/env bash
# Moves pokopon.exe under Wine to a monitor of another scale, as Windows tells a window that it has
# moved: WM_DPICHANGED (send-dpi-changed.exe). The game is first started at 144 dpi and measured: its
# start board, and its time banner in a round. Then it is started at 96 dpi and told of 144 on the
# start board, and once more during a round of 4 moles for 10 seconds: each time the board and the
# banner must be drawn as the game started at 144 dpi draws them (within 3 pixels, at the same place),
# and the round goes on to its results board, scoring what f g h j whack. No window manager runs, so
# the window keeps the rectangle it is given.
#
# Usage: dpi-change-under-wine.sh POKOPON.EXE WINDOW-TEXTS.EXE SEND-DPI-CHANGED.EXE PREFIX win64|win32
# PREFIX is the test programs' prefix (made by scripts/wine-prefix.sh when missing, unmanaged): the
# run is in a copy of its own, with a Wine server and an X screen of its own. Exits with 77, a skip,
# when a tool is missing.
set -euo pipefail

game=$1
texts=$2
sender=$3
base=$4
arch=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../../.." && pwd)
who="dpi change under Wine"
keep_screen="dpi-change-under-wine-$arch"
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"
# shellcheck source=../../../scripts/wine-loader.sh
source "$repo/scripts/wine-loader.sh"
need_tools Xvfb xdotool import convert wine wineserver flock

# shellcheck source=prefix-copy.sh
source "$here/prefix-copy.sh"
in_prefix_copy "$base" dpi

start_xvfb 1280x800x24

form=ぽこぽん
# The design's colours as the screen shows them, RRGGBB.
green=DDFFDD maroon=800000 teal=008080 banner=AE0000

# The bounding box "left top width height" of the colour RRGGBB on the screen below Wine's title bar
# (its icon has the boards' maroon), empty where it is not shown.
box_of() { # RRGGBB
  import -window root "$work/shot.png" 2>/dev/null || return 1
  convert "$work/shot.png" -alpha off -fill black -draw "rectangle 0,0 1279,$title" +opaque "#$1" \
    -bordercolor black -border 1 -format '%@' info: 2>/dev/null |
    awk -F'[x+]' '{ if ($1 > 0) print $3 - 1, $4 - 1, $1, $2 }'
}
title=30
# Waits until the colour's box is shown and the same at two looks; sets `box`.
settled_box() { # RRGGBB
  local last="" now
  settled() {
    now=$(box_of "$1")
    if [ -n "$now" ] && [ "$now" = "$last" ]; then return 0; fi
    last=$now
    return 1
  }
  wait_until 30 settled "$1" || return 1
  box=$now
}
# Whether two boxes "left top width height" are within 3 pixels of each other in their left, width
# and height. Their tops are not compared: Wine draws the menu bar at the scale the process started
# at, where Windows would scale it too, so the client area begins elsewhere.
near() { # BOX BOX
  local a b i
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  for i in 0 2 3; do
    [ $((a[i] - b[i])) -le 3 ] && [ $((b[i] - a[i])) -le 3 ] || return 1
  done
}
# Whether the board's box centres on 40 % of the playfield's height, within 3 pixels, as the first
# show places it in the client area it has.
on_forty_percent() { # BOX
  local b f
  read -ra b <<<"$1"
  read -ra f <<<"$(box_of $green)"
  local off=$((b[1] + b[3] / 2 - f[1] - f[3] * 4 / 10))
  [ "$off" -le 3 ] && [ "$off" -ge -3 ]
}

# The screen's scale as a Wine server that starts now takes it.
set_dpi() { # DPI
  wineserver -k 2>/dev/null || true
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    fail "cannot set the screen's scale to $1 dpi"
  wineserver -w
}
window_shown() { xdotool search --onlyvisible --name "^$form\$" >/dev/null 2>&1; }
start_at() { # DPI
  set_dpi "$1"
  start_game
  wait_until 60 window_shown || fail "the window $form never appeared at $1 dpi"
  settled_box $maroon || fail "the start board never settled at $1 dpi"
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
press() { # KEYS...
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$form\$" | head -1)"
  xdotool key --delay 30 "$@"
}
send_dpi() { # DPI
  wine "$sender" "$form" "$1" 2>"$work/sender" || fail "WM_DPICHANGED was not taken: $(cat "$work/sender")"
}
banner_shown() { box=$(box_of $banner) && [ -n "$box" ]; }

# ---- the game started at 144 dpi ------------------------------------------------------------------

start_at 144
board144=$box
on_forty_percent "$board144" || fail "the start board at 144 dpi is not on 40 % of the field's height"
press alt+s
wait_until 30 banner_shown || fail "the time banner never came up at 144 dpi"
settled_box $banner || fail "the time banner never settled at 144 dpi"
banner144=$box
stop
say "started at 144 dpi: start board $board144, time banner $banner144"

# ---- started at 96, told of 144 on the start board ------------------------------------------------

start_at 96
board96=$box
! near "$board96" "$board144" || fail "the start board is as large at 96 dpi as at 144 ($board96)"
send_dpi 144
shown_as_144() { settled_box $maroon && near "$box" "$board144" && on_forty_percent "$box"; }
wait_until 20 shown_as_144 || fail "told of 144 dpi, the start board is $box, not $board144 as started there"
say "start board $board96 at 96 dpi, $box once told of 144"
stop

# ---- started at 96, told of 144 during a round ----------------------------------------------------

start_at 96
# 4 moles, 10 seconds, お稽古１ (f g h j): Tab into the panel, the count, the time, the group.
press alt+c Tab Tab End shift+Home 4 Tab End shift+Home 1 0 Tab Up Up Up Up alt+y
settled_box $maroon || fail "the settings panel did not close"
press alt+s
wait_until 30 banner_shown || fail "the time banner never came up at 96 dpi"
banner96=$box
send_dpi 144
wait_until 20 near "$(box_of $banner)" "$banner144" ||
  fail "told of 144 dpi during the round, the banner is $(box_of $banner), not $banner144 as started there"
say "time banner $banner96 at 96 dpi, $(box_of $banner) once told of 144 in the round"
round_over() {
  press f g h j
  box=$(box_of $teal)
  [ -n "$box" ]
}
wait_until 60 round_over || fail "the round did not reach its results board"
settled_box $teal || fail "the results board did not settle"
near "$box" "$board144" || fail "the results board is $box, not $board144 as the start board at 144 dpi"
points=$(wine "$texts" "$form" 2>/dev/null | tr -d '\r' |
  awk -F'\t' '$2 == "TLabel" && $7 == 1 && $9 ~ /ポイント$/ { print $9; exit }')
[[ "$points" =~ ^([0-9]+)\ ?ポイント$ ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] ||
  fail "the round scored '$points'"
say "the round went on to its results board, $box: $points"
stop
