#!/usr/bin/env bash
# Starts the game where a desktop cannot serve it and checks that it says so itself, in one line
# on stderr, instead of aborting or flooding the terminal.
# Usage: hostile-desktop.sh <pokopon binary> <case>; the cases are the functions below.
set -euo pipefail

game=$1
case=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "hostile desktop ($case): $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the game's stderr:" >&2
    sed 's/^/  /' "$work/stderr" >&2
  fi
  exit 1
}

mkdir -m 700 "$work/runtime"
# The game as a player's session would start it, without what the test runner has set; env runs the
# game in its own process, so that the game started in the background is the one its pid names.
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime")

# Runs the game and expects it to end at once with exit code 1 and `line` as all of its stderr.
expect_refusal() { # line, then the command's environment settings
  local line=$1
  shift
  local status=0
  "${bare[@]}" "$@" timeout 30 "$game" >/dev/null 2>"$work/stderr" || status=$?
  [ "$status" -ne 124 ] || fail "the game did not end"
  [ "$status" -eq 1 ] || fail "exit code $status, not 1"
  [ "$(cat "$work/stderr")" = "$line" ] || fail "stderr is not the one line: $line"
  echo "hostile desktop ($case): exit code 1 and one line: $line"
}

no_display() {
  expect_refusal \
    "pokopon: there is no display to show the game on (DISPLAY is not set): start the game from a desktop session."
}

display_that_does_not_exist() {
  local display=119
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 100)); done
  expect_refusal "pokopon: cannot open the display \":$display\": start the game from a desktop session." \
    DISPLAY=":$display"
}

# A private Xvfb screen of `depth` bits; sets `display` to its name.
start_xvfb() { # depth
  Xvfb -displayfd 3 -screen 0 "1024x768x$1" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  display=":$(cat "$work/display")"
}

eight_bit_screen() {
  start_xvfb 8
  expect_refusal \
    "pokopon: this screen shows only 8-bit colour; the game needs a screen of 16-bit colour or more." \
    DISPLAY="$display"
}

# The fewest bits that Qt paints with: the game comes up there, and quietly.
sixteen_bit_screen() {
  start_xvfb 16
  "${bare[@]}" DISPLAY="$display" "$game" >/dev/null 2>"$work/stderr" &
  local pid=$!
  pids+=("$pid")
  local window=""
  for _ in $(seq 150); do
    window=$(DISPLAY="$display" xdotool search --name '^ぽこぽん$' 2>/dev/null || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  [ -n "$window" ] || fail "the game's window never appeared"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the game ended"
  [ ! -s "$work/stderr" ] || fail "the game wrote to stderr"
  echo "hostile desktop ($case): the game's window is up, and nothing on stderr"
}

# Fontconfig shown only a Latin font, as on a machine without the game's Japanese fonts.
no_japanese_fonts() {
  local latin=/usr/share/fonts/truetype/dejavu
  [ -d "$latin" ] || fail "no $latin to stand for the fonts that are left"
  cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$latin</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
CONF
  local line="pokopon: no Japanese font is installed, so the letters on the moles show as empty boxes: install"
  line+=" fonts-ipafont-gothic or fonts-noto-cjk."
  "${bare[@]}" QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$work/fonts.conf" "$game" \
    >/dev/null 2>"$work/stderr" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 150); do
    grep -qxF "$line" "$work/stderr" && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  grep -qxF "$line" "$work/stderr" || fail "the game did not say that the letters cannot be shown"
  # The game goes on behind its error box, and says it no more.
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the game ended"
  local times
  times=$(grep -cxF "$line" "$work/stderr")
  [ "$times" -eq 1 ] || fail "the line came $times times"
  echo "hostile desktop ($case): the line came once: $line"
}

declare -F "$case" >/dev/null || fail "no such case"
"$case"
