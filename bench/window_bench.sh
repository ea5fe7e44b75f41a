#!/usr/bin/env bash
# The window against the floor, an empty SDL2 window of the same size drawn with SDL's software
# renderer (what the game draws with when OpenGL is drawn by the processor), each under its own
# Xvfb. Cases, in interleaved rounds:
#   rest     the main screen left alone (a save with no offline gain: no card, no notice to come)
#   back     the main screen of a player coming back: the offline-gain card fades out and the
#            achievement notice it brings slides in and out
#   ticking  the main screen with the balance going up every tick
#   tapping  the biceps clicked 10 times a second (xdotool)
#   gliding  the camera sent to the next screen and back, one move a second (the arrow keys)
# Each runs SECONDS of start-up, then SECONDS measured. Prints the median CPU seconds of the
# measured half (lowest-highest), the ratio to the empty window's, resident memory at the end,
# presents a second; then the time from launch to the first frame put on the window.
#   [BENCH_CASES="rest tapping"] [BENCH_FIRST=0] bench/window_bench.sh [BUILD_DIR] [SECONDS] [ROUNDS]
set -euo pipefail
build=${1:-build}
secs=${2:-5}
rounds=${3:-5}
size=405x720
game=$build/ironclick
empty=$build/bench_empty_window
for f in "$game" "$empty"; do [ -x "$f" ] || { echo "missing $f: build first" >&2; exit 1; }; done
for c in Xvfb xdotool; do command -v $c >/dev/null || { echo "$c is not installed" >&2; exit 1; }; done
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${BENCH_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
[ -n "${BENCH_KEEP:-}" ] && echo "work: $work"
# CPU nanoseconds a process has run so far, all its threads together.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
# The window opens centred on the 1080x1920 screen; the biceps is at (202, 390) in it.
biceps_x=$(((1080 - 405) / 2 + 202)) biceps_y=$(((1920 - 720) / 2 + 390))

# Starts Xvfb on a free display; sets $disp and $xvfb_pid.
xvfb() {
  rm -f "$work/dispno"
  Xvfb -displayfd 1 -screen 0 1080x1920x24 -nolisten tcp > "$work/dispno" 2>/dev/null &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 100); do [ -s "$work/dispno" ] && break; sleep 0.1; done
  disp=:$(cat "$work/dispno")
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# The last "frames F presented P" line the game has written so far, as "F P".
frame_stats() { sed -n 's/^frames \([0-9]*\) presented \([0-9]*\)$/\1 \2/p' "$1" | tail -n 1; }

# A fresh save folder for a case.
save_for() {
  rm -rf "$work/save" && mkdir -p "$work/save"
  case $1 in
    # The first frame shows the offline-gain card as a player coming back sees it.
    first | back) printf '[save1]\ntutorial=1\n' ;;
    # No offline gain, so the balance starts at 0 and its text changes with every tick.
    ticking) printf '[save1]\ntutorial=1\nmps=6\nofm=0\nsession=200\n' ;;
    *) printf '[save1]\ntutorial=1\nofm=0\n' ;;
  esac > "$work/save/Save.sav"
}

# The input a case gets over its measured half, from a helper on the same display.
drive() {
  case $1 in
    tapping) DISPLAY=$disp xdotool mousemove $biceps_x $biceps_y click --repeat $((secs * 10 + 10)) --delay 100 1 ;;
    gliding)
      local keys=()
      for _ in $(seq $((secs / 2 + 1))); do keys+=(Right Left); done
      DISPLAY=$disp xdotool mousemove $biceps_x $((biceps_y - 300)) key --delay 1000 "${keys[@]}"
      ;;
  esac
}

# One case: "cpu_seconds rss_kb presents_per_second".
measure() {
  local name=$1
  xvfb
  if [ "$name" = empty ]; then
    DISPLAY=$disp "$empty" 405 720 software 2> "$work/err" &
  else
    save_for "$name"
    DISPLAY=$disp SDL_AUDIODRIVER=dummy IRONCLICK_FRAME_STATS=1 \
      "$game" --save-dir "$work/save" --display $size --seed 1 2> "$work/err" &
  fi
  local pid=$!
  pids+=("$pid")
  sleep "$secs"
  drive "$name" > /dev/null 2>&1 &
  local driver=$!
  pids+=("$driver")
  sleep 0.5  # the helper's own start is not the game's
  local t0 f0 p0 t1 f1 p1 rss
  t0=$(cpu_ns "$pid")
  read -r f0 p0 < <(frame_stats "$work/err") || true
  sleep "$secs"
  t1=$(cpu_ns "$pid")
  read -r f1 p1 < <(frame_stats "$work/err") || true
  rss=$(awk '/VmRSS/{print $2}' /proc/$pid/status)
  stop "$driver"
  stop "$pid"
  stop "$xvfb_pid"
  awk -v a="$t0" -v b="$t1" -v r="$rss" -v f0="${f0:-0}" -v p0="${p0:-0}" -v f1="${f1:-0}" -v p1="${p1:-0}" \
    'BEGIN { printf "%.3f %d %s\n", (b - a) / 1e9, r, ((f1 > f0) ? sprintf("%.1f", (p1 - p0) * 60 / (f1 - f0)) : "-") }'
}

# Milliseconds from launching a program to its first present, on the display $disp.
first_frame() {
  local name=$1 start pid
  [ "$name" = game ] && save_for first
  start=$(date +%s.%N)
  if [ "$name" = empty ]; then
    DISPLAY=$disp IRONCLICK_FRAME_STATS=1 "$empty" 405 720 software 2> "$work/err" &
  else
    DISPLAY=$disp SDL_AUDIODRIVER=dummy IRONCLICK_FRAME_STATS=1 \
      "$game" --save-dir "$work/save" --display $size --seed 1 2> "$work/err" &
  fi
  pid=$!
  pids+=("$pid")
  local at=""
  for _ in $(seq 200); do
    at=$(sed -n 's/^first present //p' "$work/err")
    [ -n "$at" ] && break
    sleep 0.05
  done
  stop "$pid"
  awk -v s="$start" -v a="$at" 'BEGIN { if (a == "") print "-"; else printf "%.1f\n", (a - s) * 1000 }'
}

# The median, lowest and highest of column C of a file (numbers only).
stats() {
  cut -d' ' -f"$2" "$1" | grep -E '^[0-9.]+$' | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)], v[1], v[NR]; else print "- - -" }'
}

# BENCH_CASES picks cases (the empty window always runs); BENCH_FIRST=0 leaves out the first frame.
read -r -a cases <<< "empty ${BENCH_CASES:-rest back ticking tapping gliding}"
for c in "${cases[@]}" first_empty first_game; do : > "$work/$c.times"; done
for _ in $(seq "$rounds"); do
  for c in "${cases[@]}"; do measure "$c" >> "$work/$c.times"; done
  [ "${BENCH_FIRST:-1}" = 0 ] && continue
  xvfb
  for c in empty game; do first_frame $c >> "$work/first_$c.times"; done
  stop "$xvfb_pid"
done

read -r floor _ _ < <(stats "$work/empty.times" 1)
read -r floor_rss _ _ < <(stats "$work/empty.times" 2)
echo "window $size under Xvfb, $rounds rounds, ${secs} s measured after ${secs} s of start-up; medians (lowest-highest)"
printf '%-9s %-22s %-9s %-24s %s\n' case "CPU s" "ratio" "RSS MB (above empty)" "presents/s"
for c in "${cases[@]}"; do
  read -r m lo hi < <(stats "$work/$c.times" 1)
  read -r r _ _ < <(stats "$work/$c.times" 2)
  read -r p _ _ < <(stats "$work/$c.times" 3)
  awk -v c="$c" -v m="$m" -v lo="$lo" -v hi="$hi" -v f="$floor" -v r="$r" -v fr="$floor_rss" -v p="$p" 'BEGIN {
    printf "%-9s %-22s %-9s %-24s %s\n", c, sprintf("%.3f (%.3f-%.3f)", m, lo, hi),
      sprintf("%.2fx", f > 0 ? m / f : 0), sprintf("%.1f (%+.1f)", r / 1024, (r - fr) / 1024), p }'
done
for c in empty game; do
  read -r m lo hi < <(stats "$work/first_$c.times" 1)
  echo "first frame, $c: $m ms ($lo-$hi) after launch"
done
echo "targets: rest <= 1.2x, tapping <= 2.5x, gliding <= 3x, RSS <= empty + 15 MB, first frame <= 100 ms"
