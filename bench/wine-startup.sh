#!/usr/bin/env bash
# Start-up to the first picture and peak resident memory of Windows builds of the game under Wine,
# beside a bare Win32 window, taking turns on a private X server, as startup-probe.sh measures the
# Linux one: exec to the first picture on the screen from outside (first-frame), and the peak of
# the program's own process, which Wine starts apart from the launcher, read from /proc when it
# has been up for 2 s. In each turn: minimal-window-win32 (a bare window filling the work area),
# the same with --text (the menu bar and the start board's captions), then each game given.
#
#   bench/wine-startup.sh <runs> <screen> <first-frame> <minimal-window-win32.exe> <pokopon.exe>...
#   e.g. bench/wine-startup.sh 7 1920x1080 build/release/bench/first-frame \
#            build/win64/bench/win32/minimal-window-win32.exe build/win64/pokopon.exe
set -euo pipefail

runs=$1
screen=$2
watch=$3
bare=$4
shift 4
# Each program as its file and its one argument, if any; named as it is printed.
exes=("$bare" "$bare")
options=("" --text)
names=("bare window" "bare window with the text")
for game in "$@"; do
    exes+=("$game")
    options+=("")
    names+=("$game")
done

source "$(dirname "$0")/wine-session.sh"

# Wine starts the program apart from the launcher, so it is found through its window on this
# script's own screen: the process behind it whose command line is the program, as a Windows path.
process_of() {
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
        "$watch" 3 wine "$exe" ${options[$i]:+"${options[$i]}"} 2>/dev/null >"$work/frame" &
        watcher=$!
        sleep 2
        program=$(process_of "$(basename "$exe")")
        hwm=$( [[ -n $program ]] && sed -n 's/^VmHWM:\s*\([0-9]*\).*/\1/p' "/proc/$program/status" || echo -)
        wait "$watcher" || true
        [[ -n $program ]] && kill "$program" 2>/dev/null || true
        while [[ -n $program ]] && kill -0 "$program" 2>/dev/null; do sleep 0.05; done
        echo "$(cat "$work/frame") hwm_kib=$hwm" >>"$work/exe$i"
    done
    echo "run $run of $runs done" >&2
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "medians of $runs runs each under Wine on a ${screen} Xvfb screen"
printf "%-60s %13s %13s %13s %13s\n" "" "first picture" "peak resident" "/bare" "/with text"
for i in "${!exes[@]}"; do
    frame=$(median "$work/exe$i" frame_ms)
    hwm=$(median "$work/exe$i" hwm_kib)
    awk -v name="${names[$i]}" -v f="$frame" -v k="$hwm" -v f0="$(median "$work/exe0" frame_ms)" \
        -v k0="$(median "$work/exe0" hwm_kib)" -v f1="$(median "$work/exe1" frame_ms)" \
        -v k1="$(median "$work/exe1" hwm_kib)" 'BEGIN {
            printf "%-60s %10.1f ms %9.1f MiB", name, f, k / 1024
            printf " %6.2f %5.2f  %6.2f %5.2f\n", f / f0, k / k0, f / f1, k / k1
        }'
done
