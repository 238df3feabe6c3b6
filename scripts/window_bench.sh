# Shared by the window benchmarks: runs the game's window under Xvfb with Mesa's software GL,
# measures its CPU and resident memory, clicks in design coordinates. Sourced, not run.
# Needs BIN, SECONDS_PER_STATE; sourced before anything else, it runs the script again
# inside Xvfb.
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install -y xvfb xdotool)" >&2; exit 1; }
done

if [ -z "${STARHIVE_IN_XVFB:-}" ]; then
  export STARHIVE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" "$@"
fi

WORK="$(mktemp -d)"
# A killed game saves on its way out: wait for it before its folder goes.
trap 'kill "${PIDS[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$WORK"' EXIT
PIDS=()
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
# Percent of one core the process used over the next SECONDS_PER_STATE seconds.
cpu_of() {
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(ticks "$1")
  sleep "$SECONDS_PER_STATE"
  after=$(ticks "$1")
  awk -v d=$((after - before)) -v hz="$hz" -v s="$SECONDS_PER_STATE" 'BEGIN {printf "%.1f", 100 * d / hz / s}'
}
# Clicks a point given in the 750 x 1334 design space of the game's window.
click_design() {
  local win=$1 x=$2 y=$3 geo w h
  geo=$(xdotool getwindowgeometry --shell "$win")
  w=$(echo "$geo" | awk -F= '/WIDTH/ {print $2}')
  h=$(echo "$geo" | awk -F= '/HEIGHT/ {print $2}')
  read -r px py < <(awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" 'BEGIN {
    s = w / 750; if (h / 1334 < s) s = h / 1334
    printf "%d %d\n", (w - 750 * s) / 2 + x * s, (h - 1334 * s) / 2 + y * s }')
  xdotool mousemove --window "$win" "$px" "$py" click 1
}
# Starts the window on the data folder $WORK/NAME/d (made if missing); prints "PID WINDOW".
start_game() {
  mkdir -p "$WORK/$1"
  "$BIN" --data-dir "$WORK/$1/d" "${@:2}" >/dev/null 2>&1 &
  PIDS+=($!)
  local pid=$! win=""
  for _ in $(seq 100); do
    win=$(xdotool search --pid "$pid" 2>/dev/null | tail -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window from $BIN" >&2; exit 1; }
  sleep 3  # start-up, workers painting ahead
  echo "$pid $win"
}

