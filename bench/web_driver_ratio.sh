#!/usr/bin/env bash
# The headless driver's max-load frame built for the browser (WebAssembly under node) beside
# the native build's, measured by the same script one after the other, and their ratio.
#   bench/web_driver_ratio.sh [--seconds 20] [--repeats 3]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="${STARHIVE_BUILD_DIR:-$ROOT/build/release}/starhive"
wasm="${STARHIVE_WEB_BUILD_DIR:-$ROOT/build/web}/starhive-node"
for b in "$native" "$wasm"; do [ -x "$b" ] || { echo "missing $b: build the desktop and the browser version first" >&2; exit 1; }; done
run() { /usr/bin/python3 "$ROOT/scripts/bench_driver_max_load.py" --binary "$1" "${@:2}"; }
n="$(run "$native" "$@")"; echo "native: $n"
w="$(run "$wasm" "$@")"; echo "wasm:   $w"
ms() { sed -E 's/^driver max load: ([0-9.]+) ms.*/\1/' <<<"$1"; }
awk -v n="$(ms "$n")" -v w="$(ms "$w")" 'BEGIN { printf "frames per second, wasm / native: %.2f (%.0f against %.0f a CPU second)\n", n / w, 1000 / w, 1000 / n }'
