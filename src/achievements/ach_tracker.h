// The achievement tracker: one entity for the whole run. Its create handler fills the
// achievement table; at the start of every frame it grants each achievement whose milestone
// is reached, announces it with a popup and pays its reward.
#pragma once
#include "ui/game_entity.h"

namespace ic {

struct GameState;

class AchTracker : public GameEntity {
 public:
  static constexpr const char* kKind = "ach_tracker";
  void on_create() override;
  void on_begin_step() override;
};

// Rows 1 to 31 are achievements; rows 0 and 32 only fill the list.
inline constexpr int kFirstAch = 1, kLastAch = 31;

// The counter that row r is tested against (0 for a filler row).
double ach_quantity(const GameState& s, int row);

// Pays row r's reward once: Gains to the balance, rates to the base rates, multipliers to the
// item rows 1 to 9 of the equipment or grocery table.
void pay_ach_reward(GameState& s, int row);

}  // namespace ic
