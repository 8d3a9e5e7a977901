#!/usr/bin/env bash
# Runs scripts/install-deps.sh against stand-ins for apt-get, dpkg-query, id, lslocks and sleep,
# and checks that it waits while another package manager holds a lock, says so once, and only
# then calls apt-get with dpkg's lock timeout.
# shellcheck disable=SC2016 # the stand-ins expand their variables when they run
set -euo pipefail

script=${1:?usage: install-deps-test.sh path/to/install-deps.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Every call lands in calls.log. lslocks reports, on its Nth call, line N of locks.txt (";"
# separating several paths; "-" for none), then nothing.
fake() { printf '#!/usr/bin/env bash\n%s\n' "$2" > "$work/bin/$1" && chmod +x "$work/bin/$1"; }
fake apt-get 'echo "apt-get $*" >> "$LOG"'
fake sleep 'echo "sleep $*" >> "$LOG"'
fake id 'echo 0'
fake dpkg-query 'echo "deinstall ok config-files"'
fake lslocks 'n=$(($(cat "$COUNT") + 1)); echo "$n" > "$COUNT"; echo lslocks >> "$LOG"
line=$(sed -n "${n}p" "$LOCKS"); [ "$line" = - ] || tr ";" "\n" <<< "$line"'

failures=0
# check NAME LOCKS EXPECTED_CALLS EXPECTED_WAIT_MESSAGES
check() {
  printf '%s\n' "$2" | tr '|' '\n' > "$work/locks.txt"
  echo 0 > "$work/count"
  : > "$work/calls.log"
  local out
  out=$(PATH="$work/bin:$PATH" LOG="$work/calls.log" COUNT="$work/count" LOCKS="$work/locks.txt" \
    bash "$script" 2>&1) || { echo "FAIL $1: exit $?: $out"; failures=$((failures + 1)); return; }
  # Only the shape of the apt-get calls matters here, not the package list.
  local calls
  calls=$(sed -E 's/^(apt-get install .*DPkg::Lock::Timeout=600) .*/\1 PACKAGES/' "$work/calls.log")
  local said
  said=$(grep -c '^install-deps: waiting for another package installation to finish' <<< "$out" || true)
  if [ "$calls" != "$(printf '%s\n' "$3" | tr '|' '\n')" ] || [ "$said" != "$4" ]; then
    printf 'FAIL %s\n--- calls\n%s\n--- expected\n%s\n--- output\n%s\n' "$1" "$calls" "$3" "$out"
    failures=$((failures + 1))
  fi
}

update='apt-get update -qq'
install='apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 PACKAGES'
check 'no lock held' '-' "lslocks|$update|lslocks|$install" 0
check 'other locks only' '/var/lib/dpkg/lock-frontend.bak;/tmp/x/var/lib/apt/lists/lock;/run/lock' \
  "lslocks|$update|lslocks|$install" 0
check 'lists lock held, then free' '/var/lib/apt/lists/lock|/var/lib/apt/lists/lock' \
  "lslocks|sleep 2|lslocks|sleep 2|lslocks|$update|lslocks|$install" 1
check 'each lock held before each call' \
  '/var/lib/dpkg/lock-frontend;/var/lib/dpkg/lock|/var/cache/apt/archives/lock|-|/var/lib/dpkg/lock' \
  "lslocks|sleep 2|lslocks|sleep 2|lslocks|$update|lslocks|sleep 2|lslocks|$install" 1

[ "$failures" -eq 0 ] && echo "install-deps waits for the package locks: all cases pass"
exit $((failures > 0))
