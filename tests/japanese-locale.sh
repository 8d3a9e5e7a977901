#!/usr/bin/env bash
# Runs a command under the Japanese locale a Japanese desktop has, for the tests of what a Windows
# program under Wine shows there: Wine takes the program's locale from the environment. Usage:
#   japanese-locale.sh COMMAND [ARGUMENTS...]
# Where the system has no ja_JP.UTF-8 locale, a private one is compiled from the sources of
# Debian's locales package for this run (LOCPATH), so that nothing of the system changes. Exits
# with 77, a skip, only when neither can be had.
set -euo pipefail

has_locale() { [ "$(LC_ALL=ja_JP.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ]; }

if ! has_locale; then
  private=$(mktemp -d)
  trap 'rm -rf "$private"' EXIT
  if localedef -i ja_JP -f UTF-8 "$private/ja_JP.UTF-8" >/dev/null 2>&1 ||
    [ -e "$private/ja_JP.UTF-8/LC_CTYPE" ]; then
    export LOCPATH=$private
  fi
  if ! has_locale; then
    echo "japanese-locale: skipped: no ja_JP.UTF-8 locale, and none could be compiled (Debian's locales)"
    exit 77
  fi
fi
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
"$@"
