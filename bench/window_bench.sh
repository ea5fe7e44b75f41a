#!/usr/bin/env bash
# The window at rest against the floor: the game's main screen and an empty SDL2 window of the
# same size, each under its own Xvfb for the same wall time. Prints CPU seconds, resident
# memory and threads of each, their ratios, and how many frames the game presented.
#   bench/window_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
secs=${2:-10}
size=405x720
game=$build/ironclick
empty=$build/bench_empty_window
for f in "$game" "$empty"; do [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }; done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)

# Starts Xvfb on a free display; prints the display number.
xvfb() {
  Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp > "$work/dispno" 2>/dev/null &
  echo $! > "$work/xvfb.pid"
  for _ in $(seq 100); do [ -s "$work/dispno" ] && break; sleep 0.1; done
  cat "$work/dispno"
}

# Runs a command on its own Xvfb for $secs seconds; prints "cpu_seconds rss_kb threads".
measure() {
  local name=$1; shift
  local d; d=$(xvfb)
  DISPLAY=:$d SDL_AUDIODRIVER=dummy IRONCLICK_FRAME_STATS=1 ${BENCH_ENV:-} "$@" 2> "$work/$name.err" &
  local pid=$!
  sleep "$secs"
  local t0; t0=$(awk '{print $14+$15}' /proc/$pid/stat)
  local rss; rss=$(awk '/VmRSS/{print $2}' /proc/$pid/status)
  local threads; threads=$(awk '/Threads/{print $2}' /proc/$pid/status)
  sleep "$secs"
  local t1; t1=$(awk '{print $14+$15}' /proc/$pid/stat)
  kill -TERM $pid; wait $pid || true
  kill "$(cat "$work/xvfb.pid")" 2>/dev/null || true; wait 2>/dev/null || true
  rm -f "$work/dispno"
  # CPU of the second half only: start-up (rasterising the sprites) is not rest.
  echo "$(awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN{printf "%.2f", (b-a)/hz}') $rss $threads"
}

mkdir -p "$work/rest" "$work/ticking"
printf '[save1]\ntutorial=1\n' > "$work/rest/Save.sav"
printf '[save1]\ntutorial=1\nmps=6\n' > "$work/ticking/Save.sav"

read -r ecpu erss ethr < <(measure empty "$empty" 405 720)
read -r gcpu grss gthr < <(measure rest "$game" --save-dir "$work/rest" --display $size --seed 1)
rest_frames=$(cat "$work/rest.err" | sed -n 's/^frames \([0-9]*\) presented \([0-9]*\)$/\1 \2/p')
read -r tcpu trss tthr < <(measure ticking "$game" --save-dir "$work/ticking" --display $size --seed 1)
tick_frames=$(cat "$work/ticking.err" | sed -n 's/^frames \([0-9]*\) presented \([0-9]*\)$/\1 \2/p')

echo "window $size, ${secs} s measured after ${secs} s of start-up"
printf '%-28s %8s %10s %8s\n' "" "CPU s" "RSS MB" "threads"
printf '%-28s %8s %10.1f %8s\n' "empty SDL2 window" "$ecpu" "$(echo "$erss/1024" | bc -l)" "$ethr"
printf '%-28s %8s %10.1f %8s\n' "game, main screen at rest" "$gcpu" "$(echo "$grss/1024" | bc -l)" "$gthr"
printf '%-28s %8s %10.1f %8s\n' "game, balance ticking" "$tcpu" "$(echo "$trss/1024" | bc -l)" "$tthr"
awk -v e="$ecpu" -v g="$gcpu" -v t="$tcpu" 'BEGIN{ if (e > 0) printf "CPU ratio: at rest %.2fx, ticking %.2fx the empty window\n", g/e, t/e }'
echo "RSS above the empty window: at rest $(( (grss - erss) / 1024 )) MB"
echo "frames run / presented over the whole run: at rest ${rest_frames:-?}, ticking ${tick_frames:-?}"
