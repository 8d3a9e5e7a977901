#!/usr/bin/env bash
# Runs a test program in a Wayland session of its own, headless sway at the given scale, as the
# session's user (tests/ui/support/sway-session.sh), and exits as the program does. Settings in the
# environment named by ON_SWAY_PASS (names, space-separated) are handed on to it.
# Usage: on-sway.sh SCALE PROGRAM [ARGUMENT...]
set -euo pipefail

scale=$1
shift
who="on sway (scale $scale)"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/private-screen.sh
source "$here/../support/private-screen.sh"
# shellcheck source=../support/sway-session.sh
source "$here/../support/sway-session.sh"
need_tools sway setpriv wtype

# The tests' windows float, at the sizes they ask for, as on a desktop that does not tile.
start_sway "$scale" 'for_window [title=".*"] floating enable'
# A desktop's seat has a keyboard, and a window gets the keyboard focus, and becomes active, only
# where there is one: a virtual keyboard that waits, pressing nothing, stays for the whole run.
"${as_player[@]}" "${session_env[@]}" wtype -s 86400000 -k Escape &
program=$(player_copy "$1")
shift
passed=()
for name in ${ON_SWAY_PASS:-}; do
  if [ -n "${!name+set}" ]; then passed+=("$name=${!name}"); fi
done
status=0
player "${passed[@]}" QT_QPA_PLATFORM=wayland "$program" "$@" || status=$?
exit "$status"
