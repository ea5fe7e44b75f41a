// The challenge screen (1800, 1800): the fight card that the challenge button puts up, and the
// board beside it with the player's fight record, the next fight's balance and its prize.
#pragma once
#include "ui/game_entity.h"

namespace ic {

// Only its sprite; it answers nothing.
class StartFight : public GameEntity {
 public:
  static constexpr const char* kKind = "start_fight";
  void on_create() override;
  bool area(Rect&) const override { return false; }
};

// Reads the state as it draws: fights won, the balance the next fight needs, what it pays.
class FightRecord : public GameEntity {
 public:
  static constexpr const char* kKind = "fight_record";
  void on_create() override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }
};

}  // namespace ic
