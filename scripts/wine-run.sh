#!/usr/bin/env bash
# Runs a Windows program under Wine in the given test prefix; CTest's cross-compiling emulator for
# the Windows presets. Usage:
#   scripts/wine-run.sh PREFIX win64|win32 PROGRAM.exe [ARGUMENTS...]
# The prefix is made on first use (scripts/wine-prefix.sh). Wine hands back the program's exit
# status.
set -euo pipefail

prefix=${1:?usage: wine-run.sh PREFIX win64|win32 PROGRAM [ARGUMENTS...]}
arch=${2:?usage: wine-run.sh PREFIX win64|win32 PROGRAM [ARGUMENTS...]}
shift 2
mkdir -p "$prefix"
# shellcheck source=wine-loader.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-loader.sh"
prefix=$(cd "$prefix" && pwd)

export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"

# Tests started side by side take turns here, so that the prefix is made once.
exec 9>"$prefix.lock"
flock 9
bash "$(dirname "$0")/wine-prefix.sh" "$prefix" "$arch" unmanaged
# Debian's wineserver wrapper ends the server as soon as its last program ends (-p0), and a program
# started at that moment fails to connect to the server going away. One server that waits 30 idle
# seconds serves a whole test run; when one already runs, this start ends with status 2.
# Neither the server nor the services Wine starts beside it may hold the lock or the output of the
# test that happened to come first: CTest waits for that output to close. So a new server is booted
# with no output of ours.
if wineserver -p30 9>&- </dev/null >/dev/null 2>&1; then
  wineboot 9>&- </dev/null >/dev/null 2>&1
elif [ $? -ne 2 ]; then
  echo "wine-run: the Wine server for $prefix did not start" >&2
  exit 1
fi
exec 9>&-

# The first program that opens a window starts Wine's desktop process with its stderr, and that
# process stays until a second after the last program with a window has ended: the program's
# stderr goes to a file of its own, which follows its stdout, whole, so that CTest does not wait for
# other tests to end before this one does.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
wine "$@" 2>"$errors" || status=$?
cat "$errors" >&2
exit "$status"
