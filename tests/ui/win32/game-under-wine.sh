#!/usr/bin/env bash
# Plays the real pokopon.exe under Wine on a private Xvfb screen, as a player would: with keys and
# clicks from xdotool, reading the screen from screenshots and the controls' texts through
# window-texts.exe. Checks the start board where the layout formulas put it for the client area
# the window ends with, and the settings panel likewise; with no window manager also a rejected
# entry and its error box, an accepted one, a 10-second round of 4 moles on お稽古１ played with
# f g h j up to the results board, an interrupted round, and the close question answered いいえ.
# It ends the game through 終了 answered はい, which must exit with code 0.
#
# Usage: game-under-wine.sh POKOPON.EXE WINDOW-TEXTS.EXE PREFIX win64|win32 none|openbox
# PREFIX is a Wine prefix of this test's own (made here by scripts/wine-prefix.sh when missing):
# its wineserver is ended before and after the run. Exits with 77, a skip, when a tool is missing.
set -euo pipefail

game=$1
texts=$2
prefix=$3
arch=$4
wm=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../../.." && pwd)
who="game-under-wine ($wm)"
keep_screen="game-under-wine-$wm"
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/game-process.sh
source "$here/../support/game-process.sh"
# shellcheck source=../../../scripts/wine-loader.sh
source "$repo/scripts/wine-loader.sh"

tools=(Xvfb xdotool xwininfo import convert wine wineserver flock)
[ "$wm" = openbox ] && tools+=(openbox xprop)
need_tools "${tools[@]}"

width=1280
height=800
export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
own_cleanup() { wineserver -k 2>/dev/null || true; }
game_command=(wine "$game")
game_env=(env)

mkdir -p "$(dirname "$prefix")"
flock "$prefix.lock" bash "$repo/scripts/wine-prefix.sh" "$prefix" "$arch" >/dev/null
# A wineserver left from an earlier run would keep the display it started with.
wineserver -k 2>/dev/null || true

start_xvfb "${width}x${height}x24"
if [ "$wm" = openbox ]; then start_openbox; fi

# ---- looking ------------------------------------------------------------------------------------

# Each look takes a new screenshot and reads it once, with one convert for all it asks.
shoot() { import -window root "$work/shot.png" 2>/dev/null; }
# The bounding box "left top width height" of each colour RRGGBB, a line each, empty where the
# colour does not appear. The border makes the corner, which -trim takes for the background, not
# the colour.
boxes() { # RRGGBB...
  shoot || return 1
  local colour args=("$work/shot.png" -alpha off)
  for colour in "$@"; do
    args+=(\( +clone -fill black +opaque "#$colour" -bordercolor black -border 1 -format '%@\n' -write info: +delete \))
  done
  convert "${args[@]}" null: 2>/dev/null |
    awk -F'[x+]' '{ if ($1 > 0) print $3 - 1, $4 - 1, $1, $2; else print "" }'
}
# The colours RRGGBB at the points, on one line.
colours() { # X Y [X Y]...
  shoot || return 1
  local format=""
  while [ $# -ge 2 ]; do
    format+="${format:+ }%[hex:p{$1,$2}]"
    shift 2
  done
  convert "$work/shot.png" -alpha off -format "$format\n" info: 2>/dev/null
}

# The lines window-texts.exe prints for the windows captioned $1 (see WindowTexts.cpp).
controls() { wine "$texts" "$1" 2>/dev/null | tr -d '\r'; }
# The text of the first visible control of class $2 in the window $1 whose text matches the
# extended regular expression $3.
shown_text() { controls "$1" | awk -F'\t' -v c="$2" -v re="$3" '$2 == c && $7 == 1 && $9 ~ re { print $9; exit }'; }
has_text() { [ -n "$(shown_text "$@")" ]; }
# The centre "x y" of the visible control of class $2 in window $1 whose text is exactly $3.
centre_of() {
  controls "$1" | awk -F'\t' -v c="$2" -v t="$3" \
    '$2 == c && $7 == 1 && $9 == t { printf "%d %d\n", ($3 + $5) / 2, ($4 + $6) / 2; exit }'
}
box_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
box_gone() { ! box_shown "$1"; }

# Keys go to the X window with the input focus; with no window manager nobody gives it out.
focus() {
  local window
  window=$(xdotool search --onlyvisible --name "^$1\$" | head -1)
  [ -n "$window" ] || fail "no window $1 to type into"
  if [ "$wm" = openbox ]; then
    xdotool windowactivate --sync "$window"
  else
    xdotool windowfocus --sync "$window"
  fi
}
press() { # WINDOW KEYS...
  local window=$1
  shift
  focus "$window"
  xdotool key --delay 30 "$@"
}
click() { # X Y [REPEAT]
  xdotool mousemove --sync "$1" "$2" click --repeat "${3:-1}" --delay 80 1
}

form=ぽこぽん
notice=お知らせ
# The design's colours as the screen shows them, RRGGBB.
green=DDFFDD maroon=800000 teal=008080 banner=AE0000

# ---- start-up -----------------------------------------------------------------------------------

start_game
wait_until 60 box_shown "$form" || fail "the window $form never appeared"

# The playfield: the light green that fills the client area. The window may still be sized by the
# window manager after it shows; the layout counts once field and board keep their places.
field="" board=""
settled() {
  local shown f b
  mapfile -t shown < <(boxes $green $maroon)
  f=${shown[0]:-} b=${shown[1]:-}
  if [ -n "$f" ] && [ -n "$b" ] && [ "$f" = "$field" ] && [ "$b" = "$board" ]; then return 0; fi
  field=$f board=$b
  return 1
}
wait_until 30 settled || fail "the playfield and the start board never settled (field '$field', board '$board')"
read -r fx fy fw fh <<<"$field"
say "playfield ${fw}x$fh at $fx,$fy"

# It fills the window's client area, and the window fills the screen's width and most of its height.
# The X window is Wine's menu bar and client area; a window manager's frame is around it.
read -r wx wy ww wh < <(xwininfo -id "$(xdotool search --onlyvisible --name "^$form\$" | head -1)" |
  awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2} /Width/{w=$2} /Height/{h=$2}
           END{print x + 0, y + 0, w + 0, h + 0}')
[ "$fx" -eq "$wx" ] && [ "$fw" -eq "$ww" ] && [ $((fy + fh)) -eq $((wy + wh)) ] ||
  fail "the playfield ${fw}x$fh+$fx+$fy does not fill the client area of the window ${ww}x$wh+$wx+$wy"
[ "$fw" -ge $((width * 95 / 100)) ] && [ "$fh" -ge $((height * 85 / 100)) ] ||
  fail "a playfield of ${fw}x$fh does not fill a ${width}x$height screen"

# Where the formulas put a panel of the design's w by h for the client area: left = W/2 - w/2,
# top = trunc(H * 0.8 * 0.5 - h/2), with integer halving.
left_of() { echo $((fx + fw / 2 - $1 / 2)); }
top_of() { echo $((fy + (fh * 4 - $1 / 2 * 10) / 10)); }

# A board of colour RRGGBB, w by h, at its place: its colour fills just what lies inside its
# one-pixel bevel. Moles that stand beside it do not disturb this.
board_at() { # W H COLOUR
  local left top
  left=$(left_of "$1")
  top=$(top_of "$2")
  [ "$(boxes "$3")" = "$((left + 1)) $((top + 1)) $(($1 - 2)) $(($2 - 2))" ]
}

# The settings panel shown at its place: not playfield inside its bevel; on an empty playfield
# the playfield just outside it, too.
panel_at() { # W H empty|moles
  local w=$1 h=$2 left top shown colour
  left=$(left_of "$w")
  top=$(top_of "$h")
  # Two points inside, then four just outside.
  read -ra shown < <(colours $((left + 3)) $((top + 3)) $((left + w - 4)) $((top + h - 4)) \
    $((left - 1)) $((top + 10)) $((left + 10)) $((top - 1)) $((left + w)) $((top + h - 10)) \
    $((left + w - 10)) $((top + h)))
  [ "${#shown[@]}" -eq 6 ] && [ "${shown[0]}" != $green ] && [ "${shown[1]}" != $green ] || return 1
  [ "$3" = empty ] || return 0
  for colour in "${shown[@]:2}"; do
    [ "$colour" = $green ] || return 1
  done
}
panel_gone() { # W H
  [ "$(colours $(($(left_of "$1") + 3)) $(($(top_of "$2") + 3)))" = $green ]
}

board_at 433 233 $maroon || fail "the start board is not where the formulas put it"
say "start board where the formulas put it"

# ---- settings -----------------------------------------------------------------------------------

press "$form" alt+c
wait_until 10 panel_at 433 369 empty || fail "the settings panel did not open where the formulas put it"
say "settings panel open where the formulas put it"

if [ "$wm" != none ]; then
  press "$form" alt+c
  wait_until 10 panel_gone 433 369 || fail "Alt+C did not press キャンセル(&C)"
fi

if [ "$wm" = none ]; then
  # The window keeps the focus when the panel opens: Tab takes it to the panel's first control,
  # これでいいよ, and the next Tab to the count, selected whole.
  press "$form" Tab Tab a b c alt+y
  wait_until 10 box_shown pokopon || fail "no error box for a count of abc"
  message=$(shown_text pokopon Static "整数")
  [ "$message" = "'abc' は整数ではありません." ] || fail "the error box says '$message'"
  press pokopon Return
  wait_until 10 box_gone pokopon || fail "the error box did not close"
  has_text "$form" Edit '^abc$' || fail "the rejected count was not left as typed"
  panel_at 433 369 empty || fail "the settings panel closed on a rejected entry"
  say "a count of abc: error box, nothing changed"

  # 4 moles, 10 seconds, お稽古１: Tab goes into the radio group at its checked item, the fifth.
  read -r x y < <(centre_of "$form" Edit abc)
  click "$x" "$y"
  press "$form" End shift+Home 4 Tab End shift+Home 1 0 Tab Up Up Up Up
  controls "$form" | awk -F'\t' '$8 == 1 { print $9 }' | grep -qx 'お稽古１：人差し指の練習（中段）' ||
    fail "the arrow keys did not choose お稽古１"
  press "$form" alt+y
  wait_until 10 board_at 433 233 $maroon || fail "the settings panel did not close on 4, 10 and お稽古１"
  say "4 moles, 10 seconds, お稽古１ accepted"

  # ---- a round --------------------------------------------------------------------------------

  press "$form" alt+s
  # Where the banner was when it was last seen.
  banner_shown() {
    bannerBox=$(boxes $banner)
    [ -n "$bannerBox" ]
  }
  wait_until 30 banner_shown || fail "the time banner never came up"
  # During a game Alt is the player's key too: the menu bar must stay shut, or it would take the
  # letters after it and the round would score nothing.
  press "$form" alt+c alt+s alt
  say "playing"
  round_over() {
    press "$form" f g h j
    board_at 433 233 $teal
  }
  wait_until 60 round_over || fail "the round did not end in the results board where the formulas put it"
  points=$(shown_text "$form" TLabel 'ポイント$')
  misses=$(shown_text "$form" TLabel '^[0-9]+ ?回$')
  say "results: $points, $misses"
  [[ "$points" =~ ^([0-9]+)\ ?ポイント$ ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] ||
    fail "typing f g h j at moles showing Ｆ Ｇ Ｈ Ｊ scored '$points'"
  [ -n "$misses" ] || fail "the results board shows no miss count"

  # ---- an interrupted round -------------------------------------------------------------------

  press "$form" alt+s
  wait_until 30 banner_shown || fail "the time banner of the second round never came up"
  read -r bx by bw bh <<<"$bannerBox"
  click $((bx + bw / 2)) $((by + bh / 2)) 2
  wait_until 10 has_text "$form" TPanel '^中断しちゃった。$' || fail "a double click on the time banner did not interrupt"
  # The menus are back: the settings open, and キャンセル(&C) answers Alt+C though the menu item has C.
  press "$form" alt+c
  wait_until 10 panel_at 433 369 moles || fail "the settings did not open after the interrupt"
  press "$form" alt+c
  wait_until 10 panel_gone 433 369 || fail "Alt+C did not press キャンセル(&C)"
  say "interrupted; settings cancelled with Alt+C"
fi

# ---- closing ------------------------------------------------------------------------------------

press "$form" alt+F4
wait_until 10 box_shown "$notice" || fail "closing the window asked nothing"
question=$(shown_text "$notice" Static .)
[ "$question" = "本当に終わっちゃっていいの？" ] || fail "the close question says '$question'"
read -r x y < <(centre_of "$notice" Button 'いいえ(&N)')
[ -n "${x:-}" ] || fail "the close question has no いいえ button"
click "$x" "$y"
wait_until 10 box_gone "$notice" || fail "いいえ did not close the question"
# Still there, and still answering: its settings open and close.
press "$form" alt+c
wait_until 10 panel_at 433 369 moles || fail "the window did not stay after いいえ"
press "$form" alt+c
wait_until 10 panel_gone 433 369 || fail "the settings did not close after いいえ"
say "close answered いいえ: the window stays"

press "$form" alt+q
wait_until 10 box_shown "$notice" || fail "終了 asked nothing"
question=$(shown_text "$notice" Static .)
[ "$question" = "終わっちゃっていいの？" ] || fail "the quit question says '$question'"
read -r x y < <(centre_of "$notice" Button 'はい(&Y)')
click "$x" "$y"
wait_for_end 20 || fail "終了 answered はい did not end the game"
[ "$status" -eq 0 ] || fail "終了 answered はい ended the game with code $status"
say "終了 answered はい: exit code 0"
