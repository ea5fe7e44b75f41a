#!/usr/bin/env bash
# Pictures of the game's answers and moments on a 9:16 phone, a 9:20 phone and a 3:4 tablet,
# written to docs/screens/feel/<moment>_<W>x<H>.png:
#   purchase   Eggs bought for 250: the card pops and "−250" rises from it
#   refusal    Eggs refused at 65 Gains: the price red, the card shaking, "need 185 more"
#   ascension  the card after an ascension's restart, "Ascended: income ×1.60"
#   away       the away notice after two hours closed, with the line under it
#   gym        the gym just bought: its room and machines for a moment
#   banner_queue  three achievements at once: the first banner at rest with "+2" on it, the
#              balance under the panel it covers
#   tap_burst  twelve taps in a ×1.2 streak: their gains gathered into one sum over the arm
# Usage: tools/shoot_feel.sh [path/to/ironclick] (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/ironclick}
out=docs/screens/feel
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

# One run from a fresh save of the given keys, at the given clock, reading the script on stdin.
run() {
  local shape=$1 clock=$2 keys=$3
  rm -f "$saves"/*
  printf '[save1]\ntutorial=1\n%b' "$keys" >"$saves/Save.sav"
  "$bin" --headless --save-dir "$saves" --display "$shape" --clock "$clock" >/dev/null
}

for shape in 1080x1920 1080x2400 1536x2048; do
  # The grocery is one screen right of the arm; its second card, Eggs, costs 250. A press and its
  # release need a frame between them for the input gate.
  run "$shape" 0 'ofm=0\n' <<SCRIPT
key right
frames 120
set money 1000
press-on upgrade_mps 1
frames 2
release-on upgrade_mps 1
frames 7
screenshot $out/purchase_$shape.png
SCRIPT
  run "$shape" 0 'ofm=0\n' <<SCRIPT
key right
frames 120
set money 65
press-on upgrade_mps 1
frames 2
release-on upgrade_mps 1
frames 4
screenshot $out/refusal_$shape.png
SCRIPT
  # Three angels waiting, none claimed: the ascension claims them, income x (1 + 3 / 5) = x1.60.
  run "$shape" 0 'ofm=0\nclaimedangels=0\n' <<SCRIPT
key up
frames 60
set PermaUArray[0][2] 3
release-on angel_ascend
frames 2
release-on angel_reset_yes
frames 30
screenshot $out/ascension_$shape.png
SCRIPT
  # Saved at second 1000 of the year and opened at 8200: two hours away, an hour paid.
  run "$shape" 8200 'time=1000\nofm=5\n' <<SCRIPT
frames 30
screenshot $out/away_$shape.png
SCRIPT
  # The locked gym is one screen left of the arm; every machine has popped in after 55 frames.
  run "$shape" 0 'ofm=0\n' <<SCRIPT
key left
frames 120
set money 20000
press-on buy_gym
frames 2
release-on buy_gym
frames 55
screenshot $out/gym_$shape.png
SCRIPT
  run "$shape" 0 'ofm=0\n' <<SCRIPT
frames 2
set money 1234.5
set session_earning 60000
frames 40
screenshot $out/banner_queue_$shape.png
SCRIPT
  # The tap achievement's banner granted and gone before the burst, which leaves the view clear.
  { echo "frames 2"; echo "set lifetime_number_of_taps 20"; echo "set fast_multiplier 1.2"; echo "frames 420"
    for _ in $(seq 12); do printf 'press-on tap_gain_invisible\nrelease-on tap_gain_invisible\nframes 4\n'; done
    echo "screenshot $out/tap_burst_$shape.png"; } | run "$shape" 0 'ofm=0\n'
done
