#!/usr/bin/env bash
# Plays through the real window under Xvfb with a window manager (openbox) and takes a
# screenshot at each step: login, the main scene at a phone's size, a panel, the window
# dragged smaller than its minimum, and wide. Complements scripts/screen_sweep.py, which
# renders every screen offscreen.
#
#   scripts/window_sweep.sh [OUT]     (default /tmp/shots-window; needs xvfb openbox xdotool imagemagick)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${STARHIVE_BIN:-$ROOT/build/release/starhive}"
OUT="${1:-/tmp/shots-window}"
for tool in Xvfb openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install -y xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done
rm -rf "$OUT" && mkdir -p "$OUT/data"

DISPLAY_NUM=$((90 + RANDOM % 400))
export DISPLAY=":$DISPLAY_NUM"
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
Xvfb "$DISPLAY" -screen 0 1400x1400x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
openbox >/dev/null 2>&1 &
PIDS+=($!)
sleep 1

"$BIN" --data-dir "$OUT/data/d" >"$OUT/game.log" 2>&1 &
GAME=$!
PIDS+=($GAME)
WIN=""
for _ in $(seq 100); do
  WIN=$(xdotool search --pid "$GAME" 2>/dev/null | tail -1 || true)
  [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || { echo "no window from $BIN" >&2; exit 1; }
sleep 3

size_of() { xdotool getwindowgeometry --shell "$WIN" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}'; }
# Clicks a point given in the game's 750 x 1334 design space, letterboxed in the window.
click_design() {
  read -r w h < <(size_of)
  read -r px py < <(awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 750; if (h / 1334 < s) s = h / 1334
    printf "%d %d\n", (w - 750 * s) / 2 + x * s, (h - 1334 * s) / 2 + y * s }')
  xdotool mousemove --window "$WIN" "$px" "$py" click 1
  sleep "${3:-1.5}"
}
resize() {
  xdotool windowsize "$WIN" "$1" "$2"
  sleep 1.5
}
shot() {
  import -window root "$OUT/$1.png"
  echo "$OUT/$1.png  window $(size_of)"
}

resize 693 1232
shot 01-login
click_design 375 955 3          # LoginButton
shot 02-guide
click_design 652 430            # CloseGuideButton
shot 03-main
click_design 676 180            # EnterShop
shot 04-shop
sleep 4
shot 04-shop-later              # pictures painted lazily have arrived
xdotool key --window "$WIN" Escape && sleep 1
click_design 710 48             # EnterMusicSettings
shot 05-settings
xdotool key --window "$WIN" Escape && sleep 1
resize 200 200                  # below the minimum: the window manager holds 360 x 640
shot 06-minimum
resize 1280 640
shot 07-wide
click_design 376 1218 2         # EnterExplore
shot 08-wide-explore
xdotool windowclose "$WIN" 2>/dev/null || true
sleep 1
