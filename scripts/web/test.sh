#!/usr/bin/env bash
# The browser version's tests: builds the page, checks its fonts hold every character the
# game shows, and plays it in Debian's headless Chromium (tests/web/browser_test.js),
# comparing its pictures with the desktop build's when one is built
# (STARHIVE_BUILD_DIR, default build/release).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
source "$HERE/web-common.sh"
page="$("$HERE/build.sh" | tail -1)"
/usr/bin/python3 "$ROOT/tests/web/font_subset_test.py"
/usr/bin/python3 "$ROOT/tools/web/font_subset.py" check --root "$ROOT" "$page/../page-data/fonts/"*.otf
echo "the page's fonts hold every character of the game's texts and tables"
# The DevTools client from the npm registry, at the version the lock file names.
(cd "$ROOT/tests/web" && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --silent; })
desktop=()
native="${STARHIVE_BUILD_DIR:-$ROOT/build/release}/starhive"
[ -x "$native" ] && desktop=(--desktop "$native")
out="${STARHIVE_WEB_SHOTS:-$(mktemp -d)}"
node "$ROOT/tests/web/browser_test.js" --page "$page" --out "$out" "${desktop[@]}"
