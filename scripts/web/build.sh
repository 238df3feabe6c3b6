#!/usr/bin/env bash
# Builds the browser version into build/web/page (and the node programs into build/web):
# installs emscripten and the rest from Debian, the libraries once into the cache.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
source "$HERE/web-common.sh"
WEB_BUILD_DIR="${STARHIVE_WEB_BUILD_DIR:-$ROOT/build/web}"
PREFIX="$("$HERE/build-libs.sh" | tail -1)"
if [ ! -f "$WEB_BUILD_DIR/build.ninja" ] || ! grep -q "STARHIVE_WEB_PREFIX:PATH=$PREFIX\$" "$WEB_BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
  emcmake cmake -S "$ROOT" -B "$WEB_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARHIVE_WEB_PREFIX:PATH="$PREFIX" >/dev/null
fi
cmake --build "$WEB_BUILD_DIR" -j"${STARHIVE_WEB_JOBS:-4}" --target starhive_page starhive_node
# Compressed copies beside the files, for the server to send to browsers that take gzip.
for f in "$WEB_BUILD_DIR"/page/starhive.{js,wasm,data} "$WEB_BUILD_DIR"/page/{index.html,page.js,page.css}; do
  [ "$f.gz" -nt "$f" ] || gzip -9 -k -f -n "$f"
done
echo "$WEB_BUILD_DIR/page"
