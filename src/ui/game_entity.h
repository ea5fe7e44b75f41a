// The base of every game kind: an Entity that reaches the game's state.
#pragma once
#include "runtime/entity.h"
#include "state/game_state.h"
#include "ui/sound.h"

namespace ic {

class GameEntity : public Entity {
 public:
  // Handlers that change the game get the state to write; const handlers (drawing, the
  // dump's values) only read it.
  GameState& state();
  const GameState& state() const;
};

}  // namespace ic
