# shellcheck shell=bash
# shellcheck disable=SC2154 # work and who are private-screen.sh's and the sourcing script's
# Sourced after private-screen.sh by the scripts that run a program on a Wayland desktop of their
# own: a headless sway (Debian 12's 1.7) with one output, and the programs run in its session.
# sway refuses to run as root: run as root (as CI is), the session and everything in it belong to
# an unprivileged user made for the tests, once, and kept; where none can be made, the run skips.
# The programs run from copies in the run's folder, which that user can read, whatever folder the
# build lies in.

wayland_user=pokopon-wayland

# Sets `as_player`, the command prefix that runs a program as the session's user, with only the
# environment that follows it.
prepare_player() {
  if [ "$(id -u)" -ne 0 ]; then
    as_player=(env -i)
    return
  fi
  if ! id -u "$wayland_user" >/dev/null 2>&1 &&
    ! useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
      "$wayland_user" >"$work/useradd.log" 2>&1 && ! id -u "$wayland_user" >/dev/null 2>&1; then
    say "skipped: sway does not run as root, and no user to run it as could be made: $(cat "$work/useradd.log")"
    exit 77
  fi
  # The user passes through the run's folder to its own folders and the copies, and sees nothing else.
  chmod 711 "$work"
  as_player=(setpriv --reuid="$wayland_user" --regid="$wayland_user" --clear-groups env -i)
}

# A folder of the run's that the session's user owns.
player_folder() { # NAME
  mkdir -m 700 "$work/$1"
  if [ "$(id -u)" -eq 0 ]; then chown "$wayland_user:" "$work/$1"; fi
}

# A copy of a program that the session's user can run; prints its path.
player_copy() { # PROGRAM
  [ -d "$work/bin" ] || mkdir -m 755 "$work/bin"
  install -m 755 "$1" "$work/bin/"
  echo "$work/bin/$(basename "$1")"
}

# Starts headless sway with one 1920x1080 output at `scale`, and these lines of its configuration
# besides; sets `session_env`, the environment of a program in its session, and `output`, the
# output's name. sway is up once its Wayland socket and its control socket are there.
start_sway() { # SCALE [CONFIGURATION LINE...]
  prepare_player
  player_folder runtime
  player_folder home
  output=HEADLESS-1
  cat >"$work/sway.conf" <<CONF
output $output resolution 1920x1080 scale $1
xwayland disable
CONF
  printf '%s\n' "${@:2}" >>"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  session_env=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)
  "${as_player[@]}" "${session_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  wait_until 20 sway_sockets || fail "sway did not start: $(tail -5 "$work/sway.log")"
  session_env+=(WAYLAND_DISPLAY="$wayland_socket" SWAYSOCK="$sway_socket")
}
sway_sockets() {
  running "$sway_pid" || fail "sway ended: $(tail -5 "$work/sway.log")"
  wayland_socket=$(find "$work/runtime" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)
  sway_socket=$(find "$work/runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -1)
  [ -n "$wayland_socket" ] && [ -n "$sway_socket" ]
}

# Runs a command in the session as its user. In the background, the prefixes are written out in
# place of this function, so that the job's pid is the program's own.
player() { "${as_player[@]}" "${session_env[@]}" "$@"; }
