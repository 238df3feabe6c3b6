#!/usr/bin/env bash
# CPU of the real window in each state, under Xvfb with Mesa's software GL: the still login
# screen, a new player's main scene, the same at the battery saver's 30 frames a second,
# and the window hidden. Prints one table row per state (percent of one core).
#   ./scripts/bench_idle.sh [SECONDS_PER_STATE]    (xvfb and xdotool, installed by test.sh)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${STARHIVE_BENCH_BINARY:-$ROOT/build/release/starhive}"
SECONDS_PER_STATE="${1:-10}"
# shellcheck source=window_bench.sh
source "$ROOT/scripts/window_bench.sh"

echo "| state | CPU (% of one core) | resident MB |"
echo "|---|---|---|"
read -r pid win < <(start_game normal)
echo "| login screen, still | $(cpu_of "$pid") | $(rss_mb "$pid") |"
click_design "$win" 375 955  # LoginButton
sleep 5                      # the loading bar
echo "| main scene, new player | $(cpu_of "$pid") | $(rss_mb "$pid") |"
xdotool windowunmap "$win"
sleep 1
echo "| hidden (unmapped) | $(cpu_of "$pid") | $(rss_mb "$pid") |"
xdotool windowmap "$win"
kill "$pid"

if "$BIN" --help | grep -q -- --battery-saver; then
  read -r pid win < <(start_game saver --battery-saver)
  click_design "$win" 375 955
  sleep 5
  echo "| main scene, battery saver | $(cpu_of "$pid") | $(rss_mb "$pid") |"
fi
