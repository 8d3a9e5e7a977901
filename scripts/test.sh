#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: scripts/test.sh [release|debug|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
# The window tests run without a display.
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j"$(nproc)"
