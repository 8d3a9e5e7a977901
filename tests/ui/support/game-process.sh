# shellcheck shell=bash
# shellcheck disable=SC2154 # work is private-screen.sh's, game_command and game_env the sourcing script's
# Sourced after private-screen.sh by the scripts that start the game and watch it refuse, run or
# end. The sourcing script first sets `game_command`, the command that starts it (the Linux program
# as it is, the Windows one through wine), and `game_env`, the env command that each start's
# settings are added to. The game's stdout goes nowhere and its stderr to `$work/stderr`, which a
# failure shows.

# Runs the game and expects it to end at once with exit code 1 and `line` as all of its stderr.
expect_refusal() { # line, then the game's environment settings
  local line=$1
  shift
  local status=0
  "${game_env[@]}" "$@" timeout 30 "${game_command[@]}" >/dev/null 2>"$work/stderr" || status=$?
  [ "$status" -ne 124 ] || fail "the game did not end"
  [ "$status" -eq 1 ] || fail "exit code $status, not 1"
  [ "$(cat "$work/stderr")" = "$line" ] || fail "stderr is not the one line: $line"
  say "exit code 1 and one line: $line"
}

# Starts the game in the background with these environment settings; sets `pid`. env runs the game
# in its own process, so that `pid` names the game itself.
start_game() { # environment settings
  "${game_env[@]}" "$@" "${game_command[@]}" >/dev/null 2>"$work/stderr" &
  pid=$!
}

alive() { running "$pid"; }

# Waits for the game to end by itself within `seconds`, and sets `status` to its exit code; returns
# 1 where it has not ended by then.
wait_for_end() { # seconds
  wait_until "$1" not_alive || return 1
  status=0
  wait "$pid" || status=$?
}
not_alive() { ! alive; }
