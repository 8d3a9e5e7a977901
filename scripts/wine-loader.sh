# shellcheck shell=bash
# Sourced by every script that starts Wine. Debian's `wine` and `wineboot` start the 32-bit loader
# whenever wine32 is installed, and a kernel built without 32-bit x86 support (many cloud and
# container kernels) refuses it with "Exec format error", though it runs the 64-bit loader. So the
# machine is asked once whether it runs 32-bit programs, and the answer goes on to every script
# started from here in POKOPON_WIN32_RUNS (yes or no). Where it is no, `wine` and `wineboot` are
# the stand-ins in scripts/wine64-only, which start the 64-bit loader; 32-bit Windows programs
# (the win32 build, and the installer, which NSIS makes 32-bit) are then not run at all, and the
# scripts say so with win32_skip.

if [ -z "${POKOPON_WIN32_RUNS:-}" ]; then
  POKOPON_WIN32_RUNS=no
  POKOPON_WIN32_WHY="32-bit Windows programs cannot run on this kernel"
  if [ ! -e /usr/lib/wine/wine ]; then
    POKOPON_WIN32_WHY="32-bit Windows programs cannot run here: Wine's 32-bit loader (wine32:i386) is not installed"
  elif /usr/lib/wine/wine --version >/dev/null 2>&1; then
    POKOPON_WIN32_RUNS=yes
    POKOPON_WIN32_WHY=
  fi
  export POKOPON_WIN32_RUNS POKOPON_WIN32_WHY
fi

if [ "$POKOPON_WIN32_RUNS" = no ]; then
  export WINELOADER=/usr/lib/wine/wine64
  _pokopon_wine64_only=$(cd "$(dirname "${BASH_SOURCE[0]}")/wine64-only" && pwd)
  case ":$PATH:" in
  *":$_pokopon_wine64_only:"*) ;;
  *) export PATH="$_pokopon_wine64_only:$PATH" ;;
  esac
  unset _pokopon_wine64_only
fi

# Whether programs of the architecture win64 or win32 run here.
wine_runs() { [ "$1" = win64 ] || [ "$POKOPON_WIN32_RUNS" = yes ]; }

# The one line a script prints where it leaves out what needs 32-bit programs: win32_skip WHAT.
win32_skip() { echo "${POKOPON_WIN32_WHY:-32-bit Windows programs cannot run on this kernel}: skipping $*"; }
