#!/usr/bin/env bash
# Runs a command on an X display of its own: Usage: on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND...
# Xvfb picks a free display number itself (-displayfd), so that runs side by side never share one.
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "on-own-display: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")" "$@"
