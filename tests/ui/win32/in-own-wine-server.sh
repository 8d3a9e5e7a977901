#!/usr/bin/env bash
# Runs a Windows test program under Wine in a prefix of the run's own, with a Wine server of its
# own, on the X display it is given (tests/ui/on-own-display.sh gives one of the run's own). The
# test programs' shared prefix would not do: one Wine server's programs take each other's X
# windows for their own, and a program on a second display is refused them by that display's
# server. Refused a request, Wine ends the program with status 0, so the run passes only when the
# program says that it ran its tests to the end.
#
# Usage: in-own-wine-server.sh PREFIX win64|win32 PROGRAM.exe [ARGUMENTS...]
# The prefix's server is ended before the run (one left from an earlier run keeps the display it
# started with) and after it; runs in the same prefix take turns.
set -euo pipefail

prefix=$1
arch=$2
shift 2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

mkdir -p "$(dirname "$prefix")"
exec 8>"$prefix.run-lock"
flock 8
output=$(mktemp)
cleanup() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
  rm -f "$output"
}
trap cleanup EXIT
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true

status=0
"$repo/scripts/wine-run.sh" "$prefix" "$arch" "$@" 8>&- | tee "$output" || status=$?
[ "$status" -eq 0 ] || exit "$status"
grep -q '^\[==========\] .* ran\.' "$output" ||
  { echo "in-own-wine-server: the program ended before its tests did" >&2; exit 1; }
