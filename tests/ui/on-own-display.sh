#!/usr/bin/env bash
# Runs a command on an X display of its own: Usage: on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND...
# Xvfb picks a free display number itself (-displayfd), so that runs side by side never share one.
set -euo pipefail
screen=$1
shift
who=on-own-display
# shellcheck source=support/private-screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/support/private-screen.sh"
start_xvfb "$screen"
"$@"
