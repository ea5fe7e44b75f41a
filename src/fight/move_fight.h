// The ways toward a fight: `move_fight` on the main screen, two screens left to the ring,
// `challange` in the equipment shop's header, down to the challenge screen once the player has
// earned 10000 Gains in all, and `to_ring` on the challenge screen, a glide to the ring.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class MoveFight : public GameEntity {
 public:
  static constexpr const char* kKind = "move_fight";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

// The same round button as `move_fight`, reading "Ring"; through the gate, as `move_fight`.
class ToRing : public GameEntity {
 public:
  static constexpr const char* kKind = "to_ring";
  void on_create() override;
  void on_pressed() override;
  void on_draw() const override;
};

class Challange : public GameEntity {
 public:
  static constexpr const char* kKind = "challange";
  void on_create() override;
  void on_step() override;
  void on_pressed() override;
  void on_draw() const override;
};

}  // namespace ic
