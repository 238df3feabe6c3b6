#!/usr/bin/env bash
# Builds the browser version and serves it on http://127.0.0.1:PORT/ (default 8080).
#   scripts/web/play.sh [--build-only] [--port N]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
build_only=0 port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port="$2"; shift ;;
    --port=*) port="${1#--port=}" ;;
    -h|--help) sed -n 2,3p "$0"; exit 0 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
case "$port" in ''|*[!0-9]*) echo "--port needs a number" >&2; exit 2 ;; esac
page="$("$HERE/build.sh" | tail -1)"
[ "$build_only" = 1 ] && exit 0
echo "Open http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 "$ROOT/tools/web/serve.py" --port "$port" "$page"
