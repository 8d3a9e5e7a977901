#!/usr/bin/env bash
# Start-up to the first picture and peak resident memory of Windows builds of the game under Wine,
# taking turns on a private X server, as startup-probe.sh measures the Linux one: exec to the first
# picture on the screen from outside (first-frame), and the peak of the game's own process, which
# Wine starts apart from the launcher, read from /proc when it has been up for 2 s.
#
#   bench/wine-startup.sh <runs> <screen> <first-frame> <pokopon.exe>...
#   e.g. bench/wine-startup.sh 7 1920x1080 build/release/bench/first-frame build/win64/pokopon.exe
set -euo pipefail

runs=$1
screen=$2
watch=$3
shift 3
exes=("$@")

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
bash "$(dirname "$0")/../scripts/wine-prefix.sh" "$WINEPREFIX" win64 >/dev/null 2>&1
# One Wine server for all the runs, booted before the first, so that no run pays for it.
wineserver -p600 </dev/null >/dev/null 2>&1 || true
wineboot </dev/null >/dev/null 2>&1

# Wine starts the game apart from the launcher, so it is found through its window on this script's
# own screen: the process behind it whose command line is the program, as a Windows path.
game_of() {
    local window pid
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        pid=$(xdotool getwindowpid "$window" 2>/dev/null) || continue
        if [[ $(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -1) == [A-Z]:*"\\$1" ]]; then
            echo "$pid"
            return
        fi
    done
}

for run in $(seq "$runs"); do
    for i in "${!exes[@]}"; do
        exe=$(realpath "${exes[$i]}")
        "$watch" 3 wine "$exe" 2>/dev/null >"$work/frame" &
        watcher=$!
        sleep 2
        game=$(game_of "$(basename "$exe")")
        hwm=$( [[ -n $game ]] && sed -n 's/^VmHWM:\s*\([0-9]*\).*/\1/p' "/proc/$game/status" || echo -)
        wait "$watcher" || true
        [[ -n $game ]] && kill "$game" 2>/dev/null || true
        while [[ -n $game ]] && kill -0 "$game" 2>/dev/null; do sleep 0.05; done
        echo "$(cat "$work/frame") hwm_kib=$hwm" >>"$work/exe$i"
    done
    echo "run $run of $runs done" >&2
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "medians of $runs runs each under Wine on a ${screen} Xvfb screen"
for i in "${!exes[@]}"; do
    printf "%-60s first picture %7.1f ms  peak resident %6.1f MiB\n" "${exes[$i]}" "$(median "$work/exe$i" frame_ms)" \
        "$(awk -v k="$(median "$work/exe$i" hwm_kib)" 'BEGIN { print k / 1024 }')"
done
