#!/usr/bin/env bash
# The start board fully drawn, the game against its yardsticks, on Linux and under Wine, at
# 1920x1080 and 3840x2160, side by side in one run: every program takes its turn on each screen in
# every round. Each screen is a private Xvfb with openbox, as a player's desktop has a window
# manager, and a Wine prefix of its own; the whole run is pinned to two cores.
#
#   bench/start-board.sh [runs] [release build] [win64 build]    defaults: 7 build/release build/win64
#   CORES=4,5 bench/start-board.sh                                the two cores (default: the last two)
#   BEFORE=/tmp/old bench/start-board.sh       also an earlier tree's game (its build/release/ui/qt/
#                                              pokopon and build/win64/pokopon.exe, where built),
#                                              in the same turns, for before and after
#
# Each program runs under board-drawn, which times from its exec to the moment its start board (the
# maroon rectangle of its first picture) reached its final pixels on the screen, from X's damage
# events, and counts the pictures of the whole window sent before then. A first, uncounted turn of
# each program finds where its board lies. The programs:
#   Qt window with the board   minimal-window --text: a bare Qt window with the menu bar and the
#                              start board's text in the game's faces, nothing of the game
#   pokopon                    the game on Linux
#   Win32 window with the board  minimal-window-win32 --text under Wine, the same for Win32
#   pokopon.exe                the game under Wine
#   in play                    startup-probe: the game on Linux playing a 10-second game with twelve
#                              moles; its peak resident memory is the game's in play
# Wine's build is left out when it is not there, or Wine is not installed.
set -euo pipefail

runs=${1:-7}
release=$(realpath "${2:-build/release}")
win64=${3:-build/win64}
here=$(cd "$(dirname "$0")" && pwd)
screens=(1920x1080 3840x2160)

if [[ -z ${START_BOARD_PINNED:-} ]]; then
    last=$(($(nproc) - 1))
    cores=${CORES:-$((last > 0 ? last - 1 : 0)),$last}
    echo "pinned to cores $cores" >&2
    START_BOARD_PINNED=1 exec taskset -c "$cores" "$0" "$@"
fi

watch=$release/bench/board-drawn
for program in "$watch" "$release/bench/minimal-window" "$release/ui/qt/pokopon" "$release/bench/startup-probe"; do
    [[ -x $program ]] || { echo "missing $program: build the release preset first" >&2; exit 1; }
done
# Each program with its yardstick, the window of its own toolkit with the board.
names=("Qt window with the board" pokopon)
commands=("$release/bench/minimal-window 0 --text" "$release/ui/qt/pokopon")
seconds=(0.9 1.5)
yardstick=(0 0)
before=${BEFORE:+$(realpath "$BEFORE")}
if [[ -n $before && -x $before/build/release/ui/qt/pokopon ]]; then
    names+=("pokopon before")
    commands+=("$before/build/release/ui/qt/pokopon")
    seconds+=(1.5)
    yardstick+=(0)
fi
wine=
if command -v wine >/dev/null && [[ -f $win64/pokopon.exe && -f $win64/bench/win32/minimal-window-win32.exe ]]; then
    wine=yes
    names+=("Win32 window with the board" pokopon.exe)
    commands+=("wine $(realpath "$win64/bench/win32/minimal-window-win32.exe") --text" "wine $(realpath "$win64/pokopon.exe")")
    seconds+=(4 4)
    yardstick+=($((${#names[@]} - 2)) $((${#names[@]} - 2)))
    if [[ -n $before && -f $before/build/win64/pokopon.exe ]]; then
        names+=("pokopon.exe before")
        commands+=("wine $before/build/win64/pokopon.exe")
        seconds+=(4)
        yardstick+=("${yardstick[-1]}")
    fi
else
    echo "Wine or the win64 build is missing: the Windows programs are left out" >&2
fi

work=$(mktemp -d)
servers=()
cleanup() {
    local prefix
    for prefix in "$work"/prefix-*; do
        if [[ -d $prefix ]]; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
    done
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
export HOME=$work/home QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
given=${WINEPREFIX:-}

# A screen: its X server (-br: black, so that nothing is taken for the board), its window manager,
# and its Wine prefix with the prefix's one server booted, so that no turn pays for those. Wine's
# desktop process (explorer.exe) ends with the last program that has a window and starts again with
# the next, 100 ms or more each time; on Windows the desktop is always there. A minimised Notepad
# keeps it, so that each turn measures the program rather than Wine's desktop.
declare -A display
for screen in "${screens[@]}"; do
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -br -nolisten tcp 3>"$work/display-$screen" 2>/dev/null &
    servers+=($!)
    for _ in $(seq 100); do
        [[ -s $work/display-$screen ]] && break
        sleep 0.05
    done
    display[$screen]=":$(cat "$work/display-$screen")"
    DISPLAY=${display[$screen]} openbox >/dev/null 2>&1 &
    servers+=($!)
    if [[ -n $wine ]]; then
        prefix=$work/prefix-$screen
        [[ -z $given ]] || cp -a "$given" "$prefix"
        DISPLAY=${display[$screen]} bash "$here/../scripts/wine-prefix.sh" "$prefix" win64 >/dev/null 2>&1
        DISPLAY=${display[$screen]} WINEPREFIX=$prefix wineserver -p600 </dev/null >/dev/null 2>&1 || true
        DISPLAY=${display[$screen]} WINEPREFIX=$prefix wineboot </dev/null >/dev/null 2>&1
        DISPLAY=${display[$screen]} WINEPREFIX=$prefix wine start /min notepad.exe </dev/null >/dev/null 2>&1
    fi
done
sleep 1

# Wine starts the program apart from its launcher: it is found through its window on the screen,
# the process behind it whose command line is the program as a Windows path, and ended by its pid.
end_wine_program() { # EXE
    local window pid
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        pid=$(xdotool getwindowpid "$window" 2>/dev/null) || continue
        if [[ $(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -1) == [A-Z]:*"\\$1" ]]; then
            kill "$pid" 2>/dev/null || true
            while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
        fi
    done
}

turn() { # SCREEN INDEX AREA
    local screen=$1 i=$2 area=$3 command
    read -ra command <<<"${commands[$i]}"
    export DISPLAY=${display[$screen]} WINEPREFIX=$work/prefix-$screen
    "$watch" "${seconds[$i]}" "$area" "${command[@]}" 2>/dev/null | grep -o 'first_ms=.*' || true
    [[ ${command[0]} != wine ]] || end_wine_program "$(basename "${command[1]}")"
}

declare -A board
for screen in "${screens[@]}"; do
    for i in "${!names[@]}"; do
        board[$screen,$i]=$(turn "$screen" "$i" find | sed -n 's/.*board=\([0-9,]*\).*/\1/p')
        [[ -n ${board[$screen,$i]} && ${board[$screen,$i]} != *,0,0 ]] ||
            { echo "no start board found for ${names[$i]} on $screen" >&2; exit 1; }
    done
done

for run in $(seq "$runs"); do
    for screen in "${screens[@]}"; do
        for i in "${!names[@]}"; do
            turn "$screen" "$i" "${board[$screen,$i]}" >>"$work/$screen-$i"
        done
        DISPLAY=${display[$screen]} "$watch" 60 "${board[$screen,1]}" "$release/bench/startup-probe" 0 2>/dev/null |
            grep -o 'first_ms=.*' >>"$work/$screen-play" || true
    done
    echo "round $run of $runs done" >&2
done

# The median of a field over a file's lines, with the least and the most: "median min max".
stats() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "- - -"; exit }
        print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}
median() { stats "$@" | cut -d' ' -f1; }

echo
echo "medians of $runs rounds (least-most), each screen with openbox; $(nproc) cores, pinned to 2"
printf "%-28s %-10s %26s %9s %10s\n" "" screen "start board drawn (ms)" pictures "peak (MiB)"
for screen in "${screens[@]}"; do
    for i in "${!names[@]}"; do
        read -r m lo hi <<<"$(stats "$work/$screen-$i" drawn_ms)"
        rss=$(median "$work/$screen-$i" maxrss_kib)
        [[ ${commands[$i]} == wine* ]] && rss=-
        printf "%-28s %-10s %10s (%6s-%6s) %9s %10s\n" "${names[$i]}" "$screen" "$m" "$lo" "$hi" \
            "$(median "$work/$screen-$i" pictures)" "$(awk -v k="$rss" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }')"
    done
    printf "%-28s %-10s %26s %9s %10.1f\n" "pokopon in play" "$screen" "" "" \
        "$(awk -v k="$(median "$work/$screen-play" maxrss_kib)" 'BEGIN { print k / 1024 }')"
done

ratio() { awk -v a="$(median "$1" drawn_ms)" -v b="$(median "$2" drawn_ms)" 'BEGIN { printf "%.2f", a / b }'; }
echo
printf "%-28s %22s %22s %12s\n" "start board drawn" "1920x1080 / yardstick" "3840x2160 / yardstick" "4K / 1080p"
for i in "${!names[@]}"; do
    y=${yardstick[$i]}
    printf "%-28s %22s %22s %12s\n" "${names[$i]}" "$(ratio "$work/1920x1080-$i" "$work/1920x1080-$y")" \
        "$(ratio "$work/3840x2160-$i" "$work/3840x2160-$y")" "$(ratio "$work/3840x2160-$i" "$work/1920x1080-$i")"
done
awk -v a="$(median "$work/3840x2160-play" maxrss_kib)" -v b="$(median "$work/1920x1080-play" maxrss_kib)" \
    'BEGIN { printf "pokopon in play: 3840x2160 holds %.1f MiB more than 1920x1080\n", (a - b) / 1024 }'
