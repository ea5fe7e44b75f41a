// The home button (`move_mps`): one screen up on the press, at once. It ignores the input gate, plays nothing and
// keeps its look.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class HomeButton : public GameEntity {
 public:
  static constexpr const char* kKind = "move_mps";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

}  // namespace ic
