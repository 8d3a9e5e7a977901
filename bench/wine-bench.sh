#!/usr/bin/env bash
# The Windows benchmarks under Wine, on a private 1920x1080 X server and in a Wine prefix of their
# own: the play tick on GDI (playtick-bench-win32) and a whacking key to its painted cell in the
# real window (keytoscreen-bench-win32), one after the other.
#
#   bench/wine-bench.sh [build dir] [repetitions]      defaults: build/win64 5
#   e.g. bench/wine-bench.sh build/win32
set -euo pipefail

build=${1:-build/win64}
repetitions=${2:-5}
programs=$build/bench/win32
for program in playtick-bench-win32 keytoscreen-bench-win32; do
    [[ -f $programs/$program.exe ]] || { echo "missing $programs/$program.exe: build its preset first" >&2; exit 1; }
done
screen=1920x1080
source "$(dirname "$0")/wine-session.sh"

wine "$programs/playtick-bench-win32.exe" "$repetitions" 1.0
wine "$programs/keytoscreen-bench-win32.exe" "$repetitions" 20
