#!/usr/bin/env bash
# Pictures of the main screen (a streak running, a gain fading), the locked gym, the grocery
# shop, the stats screen and the achievements on a 9:16 phone, a tall 9:19.5 phone, the
# narrowest 9:21 phone (its view keeps the 9:19.5 width, the frame above and below) and a 3:4
# tablet, written to docs/screens/shapes/<shape>_<screen>.png. Usage: tools/shoot_shapes.sh [path/to/ironclick].
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ironclick}
out=docs/screens/shapes
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
for shape in 1080x1920 1080x2340 1080x2520 1536x2048; do
  printf '[save1]\ntutorial=1\nofm=0\n' >"$saves/Save.sav"
  "$bin" --headless --save-dir "$saves" --display "$shape" --clock 0 <<SCRIPT
set money 1000
frames 2
set fast_multiplier 1.4
press-on tap_gain_invisible
frames 1
release-on tap_gain_invisible
frames 12
screenshot $out/${shape}_main.png
key left
frames 120
screenshot $out/${shape}_gym.png
key right
frames 120
key right
frames 120
screenshot $out/${shape}_grocery.png
key left
frames 120
key up
frames 120
screenshot $out/${shape}_stats.png
key down
frames 120
key down
frames 120
screenshot $out/${shape}_achievements.png
SCRIPT
done
