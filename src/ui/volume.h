// The player's two volumes applied to the sounds: the music at the music volume, every other
// sound at the effects volume (the tap at its own tenth of it), all under the master gain
// that the sound switch sets.
#pragma once
#include "state/game_state.h"
#include "ui/sound.h"

namespace ic {

class World;

// The tap's gain: a tenth, so that a fast streak does not drown the rest.
double tap_gain(const GameState& s);
// Gives every sound its gain from the state's volumes.
void apply_volumes(World& w, const GameState& s);

}  // namespace ic
