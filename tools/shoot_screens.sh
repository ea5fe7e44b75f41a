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
# The angel panel on both faces and a bonus angel in flight, for a player with angels to claim
# and Gains earned this run. With seed 3 the first spawn, at frame 5000, sends an angel.
printf '[save1]\ntutorial=1\nofm=0\nunclaimedangels=3\nclaimedangels=2\nsession=500000\nlifetime=2500000\n' >"$saves/Save.sav"
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 --seed 3 <<SCRIPT
frames 5070
screenshot $out/angel.png
key up
frames 120
screenshot $out/stats_angels.png
release-on angel_ascend
frames 2
screenshot $out/stats_ascend.png
quit
SCRIPT

# The settings band: the colour picker open, the full reset's question, and the credits.
# Each run starts from its own save alone: a backup left by the run before would be read in
# place of a hand-written save that lacks its keys.
rm -f "$saves"/Save.sav*
printf '[save1]\ntutorial=1\nofm=0\nsound=1\n' >"$saves/Save.sav"
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 <<SCRIPT
key up
frames 120
release-on color
frames 3
screenshot $out/settings_picker.png
release-on color
frames 70
release-on full_restart
frames 3
screenshot $out/settings_reset.png
press-on reset_no
frames 2
release-on reset_no
frames 2
press-on credits
frames 2
release-on credits
frames 40
screenshot $out/credits.png
quit
SCRIPT

# A player who has seen the tutorial and earned nothing while away: nothing covers the screens.
rm -f "$saves"/Save.sav*
printf '[save1]\ntutorial=1\nofm=0\n' >"$saves/Save.sav"

# The television in its six looks (three rooms, waiting and boosting) and the advertisement
# card, first counting down, then with its close button. The first load is ready 220 frames in.
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 <<SCRIPT
frames 2
screenshot $out/tv_bad.png
set video_boost 2
frames 30
screenshot $out/tv_bad_2.png
set MpcItems[4][3] 1
set video_boost 1
frames 2
screenshot $out/tv_middle.png
set video_boost 2
frames 30
screenshot $out/tv_middle_2.png
set MpcItems[7][3] 1
set video_boost 1
frames 2
screenshot $out/tv_best.png
set video_boost 2
frames 30
screenshot $out/tv_best_2.png
restart
frames 221
press-on TEST_INTERSTITIAL
frames 1
release-on TEST_INTERSTITIAL
frames 60
screenshot $out/ad_card.png
frames 300
screenshot $out/ad_card_close.png
quit
SCRIPT
rm -f "$saves"/Save.sav*
printf '[save1]\ntutorial=1\nofm=0\n' >"$saves/Save.sav"

# The fight: the ring at rest, a fight under way with the fist mid-punch, and the win.
{
  echo "set money 1200"
  echo "press-on move_fight"; echo "frames 1"; echo "release 880 1296"; echo "frames 120"
  echo "screenshot $out/fight_before.png"
  echo "press-on fight_start"; echo "frames 1"; echo "release 200 1290"; echo "frames 1"
  for k in $(seq 9); do echo "press 190 1080"; echo "release 190 1080"; echo "frames 3"; done
  echo "screenshot $out/fight_during.png"
  for k in $(seq 16); do echo "press 190 1080"; echo "release 190 1080"; echo "frames 3"; done
  echo "frames 5"
  echo "screenshot $out/fight_after.png"
  echo "quit"
} | "$bin" --headless --save-dir "$saves" --display 540x960 --clock 0

# The tutorial's eight pages, as a first start without a save file shows them.
rm -f "$saves"/Save.sav*
{
  echo "frames 2"
  for k in $(seq 8); do
    echo "screenshot $out/tutorial_$k.png"
    echo "press 1000 1080"; echo "frames 2"; echo "release 1000 1080"; echo "frames 2"
  done
  echo "quit"
} | "$bin" --headless --save-dir "$saves" --display 540x960 --clock 0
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

# The achievements, from a fresh start: a player with a few rows held and others on their way.
# First the popup of the first grant resting on the main screen's top-left corner (the next
# ones wait their turn), then the list on the trophy hall.
rm -f "$saves"/Save.sav*
printf '[save1]\ntutorial=1\nofm=0\n' >"$saves/Save.sav"
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 <<SCRIPT
frames 1
set session_earning 120000
set lifetime_number_of_taps 742
set groceries 14
set equipement 120
frames 40
screenshot $out/ach_popup.png
key down
frames 120
screenshot $out/achievements.png
quit
SCRIPT

# Buying in bulk: the grocery shop at ×10 with Eggs 7 purchases into its twenty and Fruit a
# step from its next multiplier; then the card of the keys over the main screen.
rm -f "$saves"/Save.sav* "$saves"/settings.ini
printf '[save1]\ntutorial=1\nofm=0\nmoney=60000\n' >"$saves/Save.sav"
"$bin" --headless --save-dir "$saves" --display 540x960 --clock 0 <<SCRIPT
frames 1
set MPSArray[1][6] 7
set MPSArray[1][2] 7
set MPSArray[1][3] 519
set MPSArray[2][6] 19
set MPSArray[2][2] 19
set MPSArray[2][3] 73400
key right
frames 120
key x
frames 3
screenshot $out/shop_bulk.png
key left
frames 120
key help
frames 3
screenshot $out/keys.png
quit
SCRIPT
rm -f "$saves"/settings.ini
