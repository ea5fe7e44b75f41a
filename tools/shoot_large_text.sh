#!/usr/bin/env bash
# Pictures of the larger text: the stats and settings screen and the equipment shop with the
# text size at large, on a 9:16 phone and a 9:19.5 one:
# docs/screens/large_text_stats_<W>x<H>.png and docs/screens/large_text_shop_<W>x<H>.png.
# Usage: tools/shoot_large_text.sh [path/to/ironclick] (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ironclick}
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
for shape in 1080x1920 1080x2340; do
  rm -f "$saves"/Save.sav*
  printf '[save1]\ntutorial=1\nofm=0\nmoney=123456789\nlifetime=2500000000\nsession=508170\nunclaimedangels=5\n' \
    >"$saves/Save.sav"
  printf '[settings]\ntext_size=1\n' >"$saves/settings.ini"
  "$bin" --headless --save-dir "$saves" --display "$shape" --clock 0 <<SCRIPT
key up
frames 120
screenshot docs/screens/large_text_stats_$shape.png
restart
key right
frames 120
key right
frames 120
screenshot docs/screens/large_text_shop_$shape.png
quit
SCRIPT
done
