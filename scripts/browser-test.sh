#!/usr/bin/env bash
# Runs the page's tests in headless Chromium and Firefox (tests/web/, node's test runner driving
# Debian's chromium and firefox-esr through puppeteer-core at the version its lockfile pins), and
# in WebKit: WebKitGTK's MiniBrowser on a private Xvfb screen through WebKitWebDriver, skipped
# where webkit2gtk-driver or Xvfb is missing (tests/web/support/webkit.mjs). It
# installs what is missing first, builds the page (scripts/web.sh) and the blank page with one
# canvas that the benchmarks set it beside.
# Usage: scripts/browser-test.sh [test files...] (all of tests/web/ unless told)
# POKOPON_BROWSERS=chromium (or firefox, or webkit, or a comma-separated list) narrows the browsers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# npm ci installs exactly the lockfile, from the registry or npm's cache; it is skipped while
# what it installed last is still what the lockfile says.
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.pokopon-lock; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json tests/web/node_modules/.pokopon-lock
fi

bash scripts/web.sh >/dev/null
# The desktop's frames that the page's pixels are compared with.
cmake --preset release >/dev/null
cmake --build --preset release --target pokopon-frames >/dev/null
rm -rf build/web-blank
mkdir -p build/web-blank
cp tests/web/fixtures/blank/index.html build/web-blank/

if [ $# -eq 0 ]; then
  set -- tests/web/*.test.mjs
fi
node --test "$@"
