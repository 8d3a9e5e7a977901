#!/usr/bin/env bash
# Runs a command under the Japanese locale a Japanese desktop has, for the tests of what a Windows
# program under Wine shows there: Wine takes the program's locale from the environment. Usage:
#   japanese-locale.sh COMMAND [ARGUMENTS...]
# Exits with 77, a skip, when the system has no ja_JP.UTF-8 locale (glibc's, or one under LOCPATH).
set -euo pipefail

if [ "$(LC_ALL=ja_JP.UTF-8 locale charmap 2>/dev/null)" != UTF-8 ]; then
  echo "japanese-locale: skipped: the system has no ja_JP.UTF-8 locale"
  exit 77
fi
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
exec "$@"
