#!/usr/bin/env bash
# The headless driver's hours against the floor: one hour of the main screen left alone, and
# one hour of tapping the biceps 8 times a second, each a script run by `ironclick --headless`
# from a save that has seen the tutorial, against a bare start-up (a script that only quits);
# and both hours once more in the driver's own scratch folder (no --save-dir), as a scripted
# run without a save folder plays (scratch, tapscratch): a real folder's wall time holds the
# waits for the disk that each save's flushes cost, a scratch folder's does not.
# Rounds are interleaved; prints the median wall seconds of each and their ratios to the floor.
#   bench/headless_bench.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-5}
game=$build/ironclick
[ -x "$game" ] || { echo "missing $game: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo quit > "$work/floor.txt"
printf 'frames 216000\nquit\n' > "$work/idle.txt"
cp "$work/idle.txt" "$work/scratch.txt"
# 8 taps a second: two taps in every 15 frames, 28800 in the hour (216000 frames).
awk 'BEGIN {
  for (k = 0; k < 14400; ++k) {
    print "press-on biceps"; print "frames 1"; print "release-on biceps"; print "frames 6"
    print "press-on biceps"; print "frames 1"; print "release-on biceps"; print "frames 7"
  }
  print "quit"
}' > "$work/tapping.txt"
cp "$work/tapping.txt" "$work/tapscratch.txt"

# "wall_seconds cpu_seconds" of one run of a script, in a fresh save folder. Wall time holds
# the waits for the disk (the autosave's fsync); CPU time is user and system time.
TIMEFORMAT='%R %U %S'
run() {
  local dir="$work/save" folder=()
  rm -rf "$dir" && mkdir -p "$dir"
  printf '[save1]\ntutorial=1\nofm=0\n' > "$dir/Save.sav"
  case $(basename "$1") in scratch.txt | tapscratch.txt) ;; *) folder=(--save-dir "$dir") ;; esac
  local t
  t=$( { time "$game" --headless "${folder[@]}" --clock 1000 --script "$1" > /dev/null 2> "$work/err"; } 2>&1 ) ||
    { cat "$work/err" >&2; exit 1; }
  echo "$t" | awk '{ printf "%.4f %.4f\n", $1, $2 + $3 }'
}

# The median, lowest and highest of column C of a file.
stats() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[1], v[NR] }'; }

for name in floor idle tapping scratch tapscratch; do : > "$work/$name.times"; done
for _ in $(seq "$rounds"); do
  for name in floor idle tapping scratch tapscratch; do run "$work/$name.txt" >> "$work/$name.times"; done
done
for col in 1 2; do
  what=wall; [ "$col" = 2 ] && what=cpu
  read -r floor _ _ < <(stats "$work/floor.times" "$col")
  for name in floor idle tapping scratch tapscratch; do
    read -r m lo hi < <(stats "$work/$name.times" "$col")
    awk -v n="$name" -v w="$what" -v m="$m" -v lo="$lo" -v hi="$hi" -v f="$floor" \
      'BEGIN { printf "headless %-10s %-4s %.3f s (%.3f-%.3f)  %.1fx the floor\n", n, w, m, lo, hi, m / f }'
  done
done
