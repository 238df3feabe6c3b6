#!/usr/bin/env bash
# The window's frame budget under Xvfb with Mesa's software GL, for one or more builds in
# one run (same machine, same load): a new player's main scene and max load (the save of
# scripts/max_load_save.py), each measured over SECONDS: frames presented a second, CPU of
# the whole process and of its main thread per frame, the game's drawing calls to SDL and
# its texture switches per frame (counted by a preloaded probe), resident memory; the heaviest
# battle on that save (scripts/heaviest_battle_save.py) from its start over BATTLE_SECONDS
# (default 60, past its end), with the slowest 5 s of it; and a bare SDL window of the same
# size drawing one texture, whose memory is Mesa's share.
#   ./scripts/bench_frames.sh [SECONDS] [BINARY...]    (default: this build)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_PER_STATE="${1:-10}"
BATTLE_SECONDS="${BATTLE_SECONDS:-60}"
BINARIES=("${@:2}")
[ ${#BINARIES[@]} -gt 0 ] || BINARIES=("$ROOT/build/release/starhive")
BIN="${BINARIES[0]}"
# shellcheck source=window_bench.sh
source "$ROOT/scripts/window_bench.sh"

PROBE="$WORK/probe"
mkdir -p "$PROBE"
cc -O2 -shared -fPIC -o "$PROBE/present_counter.so" "$ROOT/scripts/window_probe/present_counter.c" -ldl
cc -O2 -o "$PROBE/bare_window" "$ROOT/scripts/window_probe/bare_window.c" $(sdl2-config --cflags --libs)

main_ticks() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }
# "presents calls switches" so far.
counts() { cat "$PRESENT_COUNT_FILE" 2>/dev/null || echo 0 0 0; }
# One table row for the game `pid` over the next SECONDS_PER_STATE seconds.
measure() {
  local pid=$1 what=$2 hz t0 m0 f0 c0 s0 t1 m1 f1 c1 s1
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid"); m0=$(main_ticks "$pid"); read -r f0 c0 s0 < <(counts)
  sleep "$SECONDS_PER_STATE"
  t1=$(ticks "$pid"); m1=$(main_ticks "$pid"); read -r f1 c1 s1 < <(counts)
  awk -v what="$what" -v t=$((t1 - t0)) -v m=$((m1 - m0)) -v f=$((f1 - f0)) -v c=$((c1 - c0)) -v sw=$((s1 - s0)) \
    -v hz="$hz" -v s="$SECONDS_PER_STATE" -v rss="$(rss_mb "$pid")" 'BEGIN {
      fps = f / s; if (f == 0) f = 1
      printf "| %s | %.0f | %.0f %% | %.1f ms | %.1f ms | %.0f | %.0f | %s MB |\n", what, fps, 100 * t / hz / s,
        1000 * t / hz / f, 1000 * m / hz / f, c / f, sw / f, rss }'
}

# The heaviest battle from its start: the whole stretch as measure() prints it, then the
# slowest five seconds of it: frames a second and the main thread's time a frame there.
measure_battle() {
  local pid=$1 what=$2 hz t0 m0 f0 c0 s0 f m slow_fps=999 slow_main=0 i
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid"); m0=$(main_ticks "$pid"); read -r f0 c0 s0 < <(counts)
  local start_f=$f0 start_m=$m0
  for ((i = 0; i < BATTLE_SECONDS / 5; i++)); do
    sleep 5
    read -r f _ _ < <(counts); m=$(main_ticks "$pid")
    read -r slow_fps slow_main < <(awk -v f=$((f - f0)) -v m=$((m - m0)) -v hz="$hz" -v sf="$slow_fps" -v sm="$slow_main" 'BEGIN {
      fps = f / 5; ms = f > 0 ? 1000 * m / hz / f : 0
      if (fps < sf) { sf = fps; sm = ms }
      printf "%.0f %.1f\n", sf, sm }')
    f0=$f; m0=$m
  done
  t1=$(ticks "$pid"); m1=$(main_ticks "$pid"); read -r f1 c1 s1 < <(counts)
  awk -v what="$what" -v t=$((t1 - t0)) -v m=$((m1 - start_m)) -v f=$((f1 - start_f)) -v c=$((c1 - c0)) \
    -v sw=$((s1 - s0)) -v hz="$hz" -v s="$BATTLE_SECONDS" -v rss="$(rss_mb "$pid")" -v sf="$slow_fps" -v sm="$slow_main" 'BEGIN {
      fps = f / s; if (f == 0) f = 1
      printf "| %s | %.0f (slowest 5 s: %s) | %.0f %% | %.1f ms | %.1f ms (slowest 5 s: %s ms) | %.0f | %.0f | %s MB |\n", what, fps, sf,
        100 * t / hz / s, 1000 * t / hz / f, 1000 * m / hz / f, sm, c / f, sw / f, rss }'
}

"$PROBE/bare_window" $((SECONDS_PER_STATE + 6)) &
bare=$!
PIDS+=($bare)
sleep $((SECONDS_PER_STATE + 2))
echo "bare SDL window, one texture a frame: $(rss_mb "$bare") MB resident; load: $(uptime | sed 's/.*load/load/')"
wait "$bare" || true

mkdir -p "$WORK/maxload"
"$ROOT/scripts/max_load_save.py" | "$BIN" --headless --script - --data-dir "$WORK/maxload/d" >/dev/null 2>&1
mkdir -p "$WORK/battle"
("$ROOT/scripts/max_load_save.py" | grep -v '"quit"'; "$ROOT/scripts/heaviest_battle_save.py") |
  "$BIN" --headless --script - --data-dir "$WORK/battle/d" >/dev/null 2>&1
echo "| build, state | frames a second | CPU (of one core) | CPU a frame | main thread a frame | SDL calls a frame | texture switches a frame | resident |"
echo "|---|---|---|---|---|---|---|---|"
n=0
for BIN in "${BINARIES[@]}"; do
  n=$((n + 1))
  export LD_PRELOAD="$PROBE/present_counter.so" PRESENT_COUNT_FILE="$WORK/presents$n"
  read -r pid win < <(start_game "new$n")
  click_design "$win" 375 955  # LoginButton
  sleep 5
  measure "$pid" "$n: main scene, new player"
  kill "$pid"
  rm -rf "$WORK/copy$n" && cp -r "$WORK/maxload" "$WORK/copy$n"
  read -r pid win < <(start_game "copy$n")
  click_design "$win" 375 955
  sleep 10
  measure "$pid" "$n: max load"
  kill "$pid"
  rm -rf "$WORK/fight$n" && cp -r "$WORK/battle" "$WORK/fight$n"
  read -r pid win < <(start_game "fight$n")
  click_design "$win" 375 955   # LoginButton
  sleep 5
  click_design "$win" 652 430   # NewGuide/CloseGuideButton
  sleep 1
  click_design "$win" 230 1236  # ButtonUI/EnterBattle
  sleep 1.5
  click_design "$win" 375 1105  # InvadeButton
  sleep 1.5
  click_design "$win" 375 929   # StartBattleButton
  measure_battle "$pid" "$n: heaviest battle, ${BATTLE_SECONDS} s from its start"
  kill "$pid"
  unset LD_PRELOAD
done
echo "load: $(uptime | sed 's/.*load/load/')"
