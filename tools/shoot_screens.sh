#!/usr/bin/env bash
# Takes a picture of every screen of the world with the headless driver and writes them to
# docs/screens/<screen>.png. Usage: tools/shoot_screens.sh [path/to/ironclick] (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ironclick}
out=docs/screens
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# A player who has seen the tutorial and earned nothing while away: nothing covers the screens.
printf '[save1]\ntutorial=1\nofm=0\n' >"$saves/Save.sav"

# Each screen is reached the way a player reaches it (the arrow keys move like swipes), from a
# fresh start, and shot once the camera has come to rest.
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 <<SCRIPT
frames 2
screenshot $out/main.png
key left
frames 120
screenshot $out/gym.png
restart
key right
frames 120
screenshot $out/grocery.png
key right
frames 120
screenshot $out/equipment.png
restart
key up
frames 120
screenshot $out/stats.png
restart
key down
frames 120
screenshot $out/achievements.png
restart
# Two quick moves to the left: the fight screen, two screens left of the main one.
key left
frames 1
key left
frames 150
screenshot $out/fight.png
# The challenge screen is reached by the equipment shop's challenge button, last: a game
# without that button stops the script here, after every other picture.
restart
key right
frames 120
key right
frames 120
set lifetime_earning 10000
frames 2
press-on challange
frames 120
screenshot $out/challenge.png
quit
SCRIPT
