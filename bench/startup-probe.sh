#!/usr/bin/env bash
# Start-up to the first painted window and peak resident memory of the game, beside a minimal Qt
# Widgets window, in one run on a private X server of its own. The two programs take turns, RUNS
# times each, and the medians and their ratios are printed.
#
#   bench/startup-probe.sh [runs] [build dir]       defaults: 9 build/release
#   SCREEN=1280x720x24 bench/startup-probe.sh       another screen size (default 1920x1080x24)
set -euo pipefail

runs=${1:-9}
build=${2:-build/release}
screen=${SCREEN:-1920x1080x24}
game=$build/bench/startup-probe
yardstick=$build/bench/minimal-window
for program in "$game" "$yardstick"; do
    [[ -x $program ]] || { echo "missing $program: build the release preset first" >&2; exit 1; }
done

work=$(mktemp -d)
# -displayfd: the server takes a display number nobody uses and tells it on that descriptor.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb

# Each program is handed the moment it was started, so that loading and linking count too.
for run in $(seq "$runs"); do
    "$yardstick" "$EPOCHREALTIME" 2>/dev/null >>"$work/yardstick"
    "$game" "$EPOCHREALTIME" 2>/dev/null >>"$work/game"
    echo "run $run of $runs done" >&2
done

# The median of one field over a program's runs.
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One row: the field's medians for both programs, their ratio and their difference.
row() {
    awk -v label="$1" -v scale="$3" -v y="$(median "$work/yardstick" "$2")" -v g="$(median "$work/game" "$2")" \
        'BEGIN { printf "%-36s %10.1f %10.1f %8.2f %+9.1f\n", label, y / scale, g / scale, g / y, (g - y) / scale }'
}

echo "medians of $runs runs each on a $screen Xvfb screen"
printf "%-36s %10s %10s %8s %9s\n" "" "minimal" "pokopon" "ratio" "diff"
row "main() reached (ms since launch)" main_ms 1
row "application made (ms)" app_ms 1
row "window made (ms)" window_ms 1
row "show() returned (ms)" shown_ms 1
row "first paint done (ms)" painted_ms 1
row "peak resident (MiB)" peak_kib 1024
row "  of it now: own memory (MiB)" anon_kib 1024
row "  mapped files (MiB)" file_kib 1024
row "  shared with the X server (MiB)" shmem_kib 1024
