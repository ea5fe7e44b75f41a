// The achievement tracker: one entity for the whole run. Its create handler fills the
// achievement table; at the start of every frame it grants each achievement whose milestone
// is reached, announces it with a popup and pays its reward.
#pragma once
#include "state/ach_table.h"
#include "ui/game_entity.h"

namespace ic {

class AchTracker : public GameEntity {
 public:
  static constexpr const char* kKind = "ach_tracker";
  void on_create() override;
  void on_begin_step() override;
};

// Pays row r's reward once: Gains to the balance, rates to the base rates, multipliers to the
// item rows 1 to 9 of the equipment or grocery table.
void pay_ach_reward(GameState& s, int row);

}  // namespace ic
