// The game's state as a World holds it: the game puts its GameState in the world's opaque
// slot, and game code reads it back from there.
#pragma once
#include "runtime/world.h"
#include "state/game_state.h"

namespace ic {

inline GameState& state_of(World& w) { return *static_cast<GameState*>(w.game()); }
inline const GameState& state_of(const World& w) { return *static_cast<const GameState*>(w.game()); }

}  // namespace ic
