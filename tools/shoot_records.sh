#!/usr/bin/env bash
# Pictures of the records card after twenty hours of simulated play (two ascensions), on a
# 9:16 phone and a 9:20 one: docs/screens/records_<W>x<H>.png.
# Usage: tools/shoot_records.sh [path/to/ironclick] (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ironclick}
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
"$bin" --simulate --hours 20 --stats "$saves/stats.ini" >/dev/null
# The save of the same player: what they earned in all and this run.
lifetime=$(sed -n 's/^h=[^ ]* \([^ ]*\) .*/\1/p' "$saves/stats.ini" | tail -n 1)
run=$(sed -n 's/^h=[^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$saves/stats.ini" | tail -n 1)
printf '[save1]\ntutorial=1\nofm=0\nlifetime=%s\nsession=%s\nclaimedangels=4\n' "$lifetime" "$run" >"$saves/Save.sav"
for shape in 1080x1920 1080x2400; do
  "$bin" --headless --save-dir "$saves" --display "$shape" --clock 0 <<SCRIPT
key up
frames 60
release-on stats_more
frames 3
screenshot docs/screens/records_$shape.png
SCRIPT
done
