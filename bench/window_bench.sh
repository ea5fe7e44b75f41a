#!/usr/bin/env bash
# The window at rest against the floor: the game's main screen and an empty SDL2 window of the
# same size, each under its own Xvfb for the same wall time. Prints CPU seconds, resident
# memory and threads of each, their ratios, and how many frames the game presented.
#   bench/window_bench.sh [BUILD_DIR] [SECONDS]
# The empty window runs twice: with SDL's accelerated renderer (OpenGL; under Xvfb that is
# Mesa's llvmpipe, drawn by the processor) and with SDL's software renderer, which is what the
# game draws with when OpenGL is drawn by the processor.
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

# The last "frames F presented P" line the game has written so far, as "F P".
frame_stats() { sed -n 's/^frames \([0-9]*\) presented \([0-9]*\)$/\1 \2/p' "$1" | tail -n 1; }

# Runs a command on its own Xvfb for $secs seconds of start-up and $secs measured; prints
# "cpu_seconds rss_kb threads". The game's frame counts at the start of the measured half go
# to $work/NAME.mid.
measure() {
  local name=$1; shift
  local d; d=$(xvfb)
  DISPLAY=:$d SDL_AUDIODRIVER=dummy IRONCLICK_FRAME_STATS=1 ${BENCH_ENV:-} "$@" 2> "$work/$name.err" &
  local pid=$!
  sleep "$secs"
  local t0; t0=$(awk '{print $14+$15}' /proc/$pid/stat)
  frame_stats "$work/$name.err" > "$work/$name.mid"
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

# Presents a second over the measured half, from the frame counts at its start and end.
steady() {
  read -r f0 p0 < "$work/$1.mid" || true
  read -r f1 p1 < <(frame_stats "$work/$1.err") || true
  awk -v f0="${f0:-0}" -v p0="${p0:-0}" -v f1="${f1:-0}" -v p1="${p1:-0}" \
    'BEGIN{ if (f1 > f0) printf "%.1f", (p1 - p0) * 60 / (f1 - f0); else printf "?" }'
}

mkdir -p "$work/rest" "$work/ticking"
printf '[save1]\ntutorial=1\n' > "$work/rest/Save.sav"
# No offline gain, so the balance starts at 0 and its text changes with every tick; the first
# money achievement is met at once, so its notice slides in during start-up, not later.
printf '[save1]\ntutorial=1\nmps=6\nofm=0\nsession=200\n' > "$work/ticking/Save.sav"

read -r ecpu erss ethr < <(measure empty "$empty" 405 720)
read -r scpu srss sthr < <(measure soft "$empty" 405 720 software)
read -r gcpu grss gthr < <(measure rest "$game" --save-dir "$work/rest" --display $size --seed 1)
read -r tcpu trss tthr < <(measure ticking "$game" --save-dir "$work/ticking" --display $size --seed 1)
renderer=$(sed -n 's/^renderer //p' "$work/rest.err" | head -n 1)

mb() { echo "$1/1024" | bc -l; }
echo "window $size, ${secs} s measured after ${secs} s of start-up; the game draws with: ${renderer:-?}"
printf '%-34s %8s %10s %8s %11s\n' "" "CPU s" "RSS MB" "threads" "presents/s"
printf '%-34s %8s %10.1f %8s\n' "empty SDL2 window, accelerated" "$ecpu" "$(mb "$erss")" "$ethr"
printf '%-34s %8s %10.1f %8s\n' "empty SDL2 window, software" "$scpu" "$(mb "$srss")" "$sthr"
printf '%-34s %8s %10.1f %8s %11s\n' "game, main screen at rest" "$gcpu" "$(mb "$grss")" "$gthr" "$(steady rest)"
printf '%-34s %8s %10.1f %8s %11s\n' "game, balance ticking" "$tcpu" "$(mb "$trss")" "$tthr" "$(steady ticking)"
awk -v e="$ecpu" -v s="$scpu" -v g="$gcpu" -v t="$tcpu" 'BEGIN{
  if (e > 0) printf "CPU ratio to the accelerated empty window: at rest %.2fx, ticking %.2fx\n", g/e, t/e
  if (s > 0) printf "CPU ratio to the software empty window:    at rest %.2fx, ticking %.2fx\n", g/s, t/s }'
echo "RSS above the empty window at rest: $(( (grss - erss) / 1024 )) MB (accelerated), $(( (grss - srss) / 1024 )) MB (software)"
echo "frames run / presented over the whole run: at rest $(frame_stats "$work/rest.err"), ticking $(frame_stats "$work/ticking.err")"
