# Sourced by the scripts that run Windows programs under Wine to measure them: a private X server
# of the size in $screen, with a black screen, and a Wine prefix of their own with its one server,
# booted. Sets DISPLAY, WINEPREFIX and $work (a folder that goes with the session); on exit it ends
# the prefix's server, and with it whatever still runs in the prefix, and the X server, by its pid.
# shellcheck source=../scripts/wine-loader.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine-loader.sh"
work=$(mktemp -d)
# The runs have a prefix of their own, so that its server and whatever runs in it are theirs to
# end: a copy of WINEPREFIX when one is given (a finished prefix saves making one), else a new one.
given=${WINEPREFIX:-}
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
server=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
[[ -z $given ]] || cp -a "$given" "$WINEPREFIX"
bash "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine-prefix.sh" "$WINEPREFIX" win64 >/dev/null 2>&1
# One Wine server for all the runs, booted before the first, so that no run pays for it.
wineserver -p600 </dev/null >/dev/null 2>&1 || true
wineboot </dev/null >/dev/null 2>&1
