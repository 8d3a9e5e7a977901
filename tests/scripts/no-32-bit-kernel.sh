#!/usr/bin/env bash
# Plays a machine whose kernel runs no 32-bit x86 program, as many cloud and container kernels
# are built: in a mount namespace of its own, Wine's 32-bit loader is covered by a file the kernel
# refuses to execute, which gives exactly the answer such a kernel gives ("Exec format error").
# There a fresh 64-bit prefix is made and a 64-bit program run in it, then the 64-bit and 32-bit
# test lanes and the Windows packaging run: each must pass, and each leaves out what needs 32-bit
# programs with the line that says why. The machine's own files are left as they were.
# Usage: tests/scripts/no-32-bit-kernel.sh
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$repo"
who=no-32-bit-kernel
say() { echo "$who: $*"; }
fail() { say "FAILED: $*" >&2; exit 1; }

loader=/usr/lib/wine/wine
[ -e "$loader" ] || { say "skipped: $loader (wine32) is not installed"; exit 0; }
if [ "$(id -u)" -eq 0 ]; then
  namespace=(unshare --mount --propagation private)
else
  namespace=(unshare --map-root-user --mount --propagation private)
fi
"${namespace[@]}" true 2>/dev/null || { say "skipped: no mount namespace can be made here (${namespace[*]})"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '\x7fELF\x01\x01\x01\x00x' >"$work/refused"
chmod +x "$work/refused"
# Runs a command in a namespace where the 32-bit loader is the refused file, with none of what an
# outer script found out about this machine: in_simulation COMMAND...
in_simulation() {
  "${namespace[@]}" env -u POKOPON_WIN32_RUNS -u POKOPON_WIN32_WHY -u WINELOADER \
    bash -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' _ "$work/refused" "$loader" "$@"
}

status=0
in_simulation "$loader" --version >/dev/null 2>&1 || status=$?
[ "$status" -eq 126 ] || fail "the covered 32-bit loader answered $status, not 126 (Exec format error)"
say "the 32-bit loader is refused, as on a kernel without 32-bit support"

# A 64-bit prefix made from nothing, and a 64-bit program run in it, with the 64-bit loader alone.
in_simulation bash -c 'source scripts/wine-loader.sh && [ "$POKOPON_WIN32_RUNS" = no ] &&
  bash scripts/wine-prefix.sh "$0" win64 >/dev/null &&
  WINEPREFIX="$0" WINEDEBUG=-all wine cmd /c echo runs; status=$?
  WINEPREFIX="$0" wineserver -k 2>/dev/null; exit $status' "$work/prefix" >"$work/fresh" 2>&1 ||
  fail "a fresh 64-bit prefix could not be made and used: $(cat "$work/fresh")"
grep -q '^runs' "$work/fresh" || fail "the 64-bit program in the fresh prefix printed no answer: $(cat "$work/fresh")"
say "a fresh 64-bit prefix is made and runs a 64-bit program through the 64-bit loader"

# Each command must pass and print the skip line; the 64-bit lane must also have run its tests.
runs=0
check() { # NAME SKIP-LINE-PATTERN COMMAND...
  local name=$1 skip=$2
  runs=$((runs + 1))
  log="$work/run$runs.log"
  shift 2
  in_simulation "$@" >"$log" 2>&1 || fail "$name failed; its last lines:
$(tail -n 30 "$log")"
  if [ -n "$skip" ]; then
    grep -q "^32-bit Windows programs cannot run on this kernel: skipping $skip" "$log" ||
      fail "$name did not say that it skips $skip; its last lines:
$(tail -n 30 "$log")"
  fi
  say "$name passed${skip:+, skipping $skip}"
}
check "scripts/test.sh win64" "" bash scripts/test.sh win64
grep -q '^100% tests passed, 0 tests failed' "$log" || fail "scripts/test.sh win64 ran no tests"
check "scripts/test.sh win32" "the win32 tests" bash scripts/test.sh win32
check "scripts/windows.sh" "the installer checks" bash scripts/windows.sh
