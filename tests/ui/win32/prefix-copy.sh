# shellcheck shell=bash
# shellcheck disable=SC2154 # repo, arch, game and own_cleanup's caller are the sourcing script's
# Sourced by the scripts that play the game under Wine in a copy of the test programs' prefix:
# in_prefix_copy BASE NAME makes BASE when missing (scripts/wine-prefix.sh, unmanaged), copies it
# beside itself as BASE-NAME.XXXXXX and sets the Wine environment and the game's command for the
# copy. At exit the copy's server ends and the copy goes.

prefix=""
own_cleanup() {
  if [ -n "$prefix" ]; then
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
  fi
}

in_prefix_copy() { # BASE NAME
  local base=$1
  mkdir -p "$(dirname "$base")"
  base=$(cd "$(dirname "$base")" && pwd)/$(basename "$base")
  flock "$base.lock" bash "$repo/scripts/wine-prefix.sh" "$base" "$arch" unmanaged >/dev/null
  # Beside the prefix, for the hard links to reach it (scripts/wine-prefix-copy.sh). A server of
  # the prefix's own keeps the X screen it first had; the copy's is this run's alone.
  prefix=$(mktemp -d "$base-$2.XXXXXX")
  bash "$repo/scripts/wine-prefix-copy.sh" "$base" "$prefix"
  export WINEPREFIX="$prefix" WINEARCH="$arch" WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
  game_command=(wine "$game")
  game_env=(env)
}
