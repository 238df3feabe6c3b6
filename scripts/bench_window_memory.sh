#!/usr/bin/env bash
# The real window at max load (the save of scripts/max_load_save.py: ten planets, sixty
# level-20 mines, the interval buffs) under Xvfb with Mesa's software GL, played for
# MINUTES (default 60): prints its resident memory and CPU at 1, 10, 30 and 60 minutes and
# at the end, one table row each.
#   ./scripts/bench_window_memory.sh [MINUTES]    (xvfb and xdotool, installed by test.sh)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${STARHIVE_BENCH_BINARY:-$ROOT/build/release/starhive}"
MINUTES="${1:-60}"
SECONDS_PER_STATE=10
# shellcheck source=window_bench.sh
source "$ROOT/scripts/window_bench.sh"

mkdir -p "$WORK/maxload"
"$ROOT/scripts/max_load_save.py" | "$BIN" --headless --script - --data-dir "$WORK/maxload/d" >/dev/null
read -r pid win < <(start_game maxload)
click_design "$win" 375 955  # LoginButton
started=$(date +%s)
echo "| minutes played | resident MB | CPU (% of one core, over 10 s) |"
echo "|---|---|---|"
for mark in 1 10 30 60 "$MINUTES"; do
  [ "$mark" -le "$MINUTES" ] || continue
  while [ $(( $(date +%s) - started )) -lt $(( mark * 60 - SECONDS_PER_STATE )) ]; do sleep 5; done
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }
  cpu=$(cpu_of "$pid")
  echo "| $mark | $(rss_mb "$pid") | $cpu |"
  [ "$mark" -lt "$MINUTES" ] || break
done
