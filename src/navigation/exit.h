// "Exit": ends the game on the press (the game-end handlers save first). Outside the gate.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Exit : public GameEntity {
 public:
  static constexpr const char* kKind = "exit";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

}  // namespace ic
