// The game entity's way to its state: through the world's slot that the game filled.
#include "ui/game_entity.h"

#include "state/world_state.h"

namespace ic {

GameState& GameEntity::state() { return state_of(world()); }
const GameState& GameEntity::state() const { return state_of(world()); }

}  // namespace ic
