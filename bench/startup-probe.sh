#!/usr/bin/env bash
# Start-up to the first painted window and peak resident memory of the game, beside a bare Qt
# Widgets window and, when it is installed, Tux Typing (Debian's tuxtype, an SDL typing game), in
# one run on a private X server of its own. The programs take turns, RUNS times each, full-screen,
# and the medians and their ratios are printed.
#
#   bench/startup-probe.sh [runs] [build dir] [screen]      defaults: 9 build/release 1920x1080
#   SCREEN=3840x2160 bench/startup-probe.sh                 the screen size, as an alternative
#   BASELINE=build/before bench/startup-probe.sh            also an earlier build of the game, in
#                                                           the same turns, for before and after
#
# Every program runs under first-frame, which takes the time from its exec to the moment its first
# picture is on the screen, from outside, and its peak resident memory over its whole life:
#   minimal-window  a plain full-screen QWidget, ended 1 s after its first paint; and with --text,
#                   the same window with the game's first picture's text (menu bar, start board);
#   pokopon         the game's own executable, ended 1 s after its first paint;
#   startup-probe   the game's window made as main() makes it, which also times the stages of its
#                   start-up from inside and plays one 10-second game before it ends: its peak is
#                   the game's after a game;
#   tuxtype         started with --fullscreen, ended 3 s after its first picture (its splash
#                   screen), when its menu is up.
set -euo pipefail

runs=${1:-9}
build=${2:-build/release}
screen=${3:-${SCREEN:-1920x1080}}
screen=${screen%x24}
game=$build/ui/qt/pokopon
probe=$build/bench/startup-probe
yardstick=$build/bench/minimal-window
watch=$build/bench/first-frame
peer=/usr/games/tuxtype
for program in "$game" "$probe" "$yardstick" "$watch"; do
    [[ -x $program ]] || { echo "missing $program: build the release preset first" >&2; exit 1; }
done
[[ -x $peer ]] || peer=
baseline=${BASELINE:-}

work=$(mktemp -d)
# -displayfd: the server takes a display number nobody uses and tells it on that descriptor.
# -br: a black screen, against which first-frame sees the first picture.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# The peer keeps its settings in the home folder: a private one, made on its first start, which
# the runs that count do not pay for.
export HOME=$work/home
mkdir -p "$HOME"
[[ -z $peer ]] || "$watch" 1 "$peer" --fullscreen >/dev/null 2>&1 || true

# Each program is handed the moment it was started, so that loading and linking count too.
for run in $(seq "$runs"); do
    "$watch" 5 "$yardstick" "$EPOCHREALTIME" 2>/dev/null | tr '\n' ' ' >>"$work/yardstick"
    echo >>"$work/yardstick"
    "$watch" 5 "$yardstick" "$EPOCHREALTIME" --text 2>/dev/null | tr '\n' ' ' >>"$work/text"
    echo >>"$work/text"
    "$watch" 1 "$game" 2>/dev/null >>"$work/game"
    "$watch" 60 "$probe" "$EPOCHREALTIME" 2>/dev/null | tr '\n' ' ' >>"$work/probe"
    echo >>"$work/probe"
    if [[ -n $baseline ]]; then
        "$watch" 1 "$baseline/ui/qt/pokopon" 2>/dev/null >>"$work/game0"
        "$watch" 60 "$baseline/bench/startup-probe" "$EPOCHREALTIME" 2>/dev/null | tr '\n' ' ' >>"$work/probe0"
        echo >>"$work/probe0"
    fi
    if [[ -n $peer ]]; then
        "$watch" 3 "$peer" --fullscreen 2>/dev/null | grep frame_ms >>"$work/peer"
    fi
    echo "run $run of $runs done" >&2
done

# The median of one field over a program's runs ("-" when it has none).
median() {
    [[ -s $1 ]] || { echo -; return; }
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One row of figures from first-frame: bare window, the baseline's game if any, the game, peer, and
# the game against the bare window and the peer.
outside() {
    awk -v label="$1" -v scale="$3" -v y="$(median "$work/yardstick" "$2")" -v g="$(median "$work/$4" "$2")" \
        -v b="$(median "$work/${4}0" "$2")" -v p="$(median "$work/peer" "$2")" 'BEGIN {
            printf "%-34s %9.1f", label, y / scale
            if (b == "-") printf " %9s", "-"; else printf " %9.1f", b / scale
            printf " %9.1f", g / scale
            if (p == "-") printf " %9s %8.2f %8s\n", "-", g / y, "-"
            else printf " %9.1f %8.2f %8.2f\n", p / scale, g / y, g / p
        }'
}

# One row of the stages timed from inside: bare window, the baseline's probe if any, the game's,
# and the game against the bare window.
inside() {
    awk -v label="$1" -v scale="$3" -v y="$(median "$work/yardstick" "$2")" -v g="$(median "$work/probe" "$2")" \
        -v b="$(median "$work/probe0" "$2")" 'BEGIN {
            printf "%-34s %9.1f", label, y / scale
            if (b == "-") printf " %9s", "-"; else printf " %9.1f", b / scale
            printf " %9.1f %8.2f %+9.1f\n", g / scale, g / y, (g - y) / scale
        }'
}

echo "medians of $runs runs each on a ${screen} Xvfb screen${peer:+, peer: $peer}"
printf "%-34s %9s %9s %9s %9s %8s %8s\n" "seen from outside" "bare" "before" "pokopon" "peer" "/bare" "/peer"
outside "exec to first paint (ms)" frame_ms 1 game
outside "peak resident, started (MiB)" maxrss_kib 1024 game
outside "peak resident, after a game (MiB)" maxrss_kib 1024 probe
echo
printf "%-34s %9s %9s %9s %8s %9s\n" "timed from inside" "bare" "before" "probe" "/bare" "diff"
inside "main() reached (ms since launch)" main_ms 1
inside "application made (ms)" app_ms 1
inside "window made (ms)" window_ms 1
inside "show() returned (ms)" shown_ms 1
inside "first paint handled (ms)" painted_ms 1
inside "peak resident (MiB)" peak_kib 1024
inside "  of it at the end: own (MiB)" own_kib 1024
inside "  shared with the X server (MiB)" shared_kib 1024
inside "  font files (MiB)" fonts_kib 1024
inside "  Qt's libraries (MiB)" qt_kib 1024
inside "  other mapped files (MiB)" files_kib 1024

# The bare window that also draws what the game's first picture shows in text (minimal-window
# --text): what the game's start-up costs beyond drawing that text.
against_text() {
    awk -v label="$1" -v scale="$3" -v t="$(median "$work/text" "$2")" -v g="$(median "$work/$4" "$2")" \
        'BEGIN { printf "%-34s %9.1f %9.1f %8.2f\n", label, t / scale, g / scale, g / t }'
}
echo
printf "%-34s %9s %9s %8s\n" "against the bare window with text" "text" "pokopon" "/text"
against_text "exec to first paint (ms)" frame_ms 1 game
against_text "peak resident, started (MiB)" maxrss_kib 1024 game
against_text "first paint handled, inside (ms)" painted_ms 1 probe
