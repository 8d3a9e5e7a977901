# shellcheck shell=bash
# shellcheck disable=SC2154 # who is the sourcing script's
# Sourced by the scripts that run a program on an X screen of their own: the run's scratch folder
# and the end of what it started, its lines and its failure, a private Xvfb screen and a window
# manager on it, waiting with a time limit, and the fonts of a machine without Japanese ones.
# The sourcing script first sets `who`, the name its lines begin with, and may set `keep_screen`,
# a file name under which a failure keeps the screen as it was.
#
# The machine is shared with other runs' X servers, Wine servers and browsers: at exit the run ends
# the processes it started in the background, by their pids, and nothing else. A script that leaves
# more behind (a Wine server, a prefix) ends that in a function `own_cleanup` of its own.

work=$(mktemp -d)

say() { echo "$who: $*"; }

fail() {
  say "FAILED: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the game's stderr:" >&2
    sed 's/^/  /' "$work/stderr" >&2
  fi
  if [ -n "${keep_screen:-}" ] && [ -n "${display:-}" ] &&
    DISPLAY=$display import -window root "${TMPDIR:-/tmp}/$keep_screen.png" 2>/dev/null; then
    say "the screen is in ${TMPDIR:-/tmp}/$keep_screen.png" >&2
  fi
  exit 1
}

# Exits with 77, a skip, where a tool the run needs is not installed.
need_tools() { # TOOL...
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { say "skipped: $tool is not installed"; exit 77; }
  done
}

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

# Whether a process this run started in the background still runs. Bash's own table of them is
# asked, not the system: once bash has reaped a process, its number may be another's.
running() { [[ $'\n'"$(jobs -rp)"$'\n' == *$'\n'"$1"$'\n'* ]]; }
none_running() { [ -z "$(jobs -rp)" ]; }

# At exit those that still run are asked to end, and what has not ended within 5 s is killed; then
# all are reaped, so that an X server has let go of its display before the run is over.
end_own_processes() {
  local pid
  for pid in $(jobs -rp); do kill "$pid" 2>/dev/null || true; done
  if ! wait_until 5 none_running; then
    for pid in $(jobs -rp); do kill -KILL "$pid" 2>/dev/null || true; done
  fi
  for pid in $(jobs -p); do wait "$pid" 2>/dev/null || true; done
}

at_exit() {
  if declare -F own_cleanup >/dev/null; then own_cleanup; fi
  end_own_processes
  rm -rf "$work"
}
trap at_exit EXIT

# A private Xvfb screen, WIDTHxHEIGHTxDEPTH, on a display number Xvfb picks itself (-displayfd),
# so that runs side by side never share one; sets `display` and exports DISPLAY. It does not reset
# when its last client leaves: the run's own looks at the screen come and go while the program is
# still connecting, and a server that resets refuses whoever connects meanwhile.
start_xvfb() { # SCREEN
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  wait_until 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  display=":$(cat "$work/display")"
  export DISPLAY=$display
}

# A window manager on the screen, to frame and close windows as a player's desktop does. It is up
# once it owns the screen's selection.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wait_until 10 window_manager_up || fail "openbox did not start"
}
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A display number that no X server here has, nor has left its socket or lock behind.
unused_display_number() {
  local number=119
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 100)); done
  echo "$number"
}

# A fontconfig file that shows only a Latin font, as on a machine without Japanese fonts; sets
# `fonts`.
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
}
