// A goal in sight: whether the balance pays for one unit of a row that a shop's window can
// show (rows 1 to 10 of the equipment and grocery tables, 1 to 8 of the gym's), tested by
// the integer part of its price as a purchase tests it. The main screen's shop buttons wear
// a badge while it holds.
#pragma once
#include <cmath>
#include <vector>

#include "state/game_state.h"

namespace ic {

template <class Row>
bool row_affordable(double money, const std::vector<Row>& table, size_t last_row) {
  for (size_t r = 1; r <= last_row && r < table.size(); ++r)
    if (money >= std::trunc(table[r].price)) return true;
  return false;
}

// The cart's shops: groceries and equipment.
inline bool shops_affordable(const GameState& s) {
  return row_affordable(s.money, s.MPSArray, 10) || row_affordable(s.money, s.MpcItems, 10);
}
// The gym's machines, once the gym is bought.
inline bool gym_affordable(const GameState& s) { return s.gym_unlocked == 1 && row_affordable(s.money, s.GymArray, 8); }

}  // namespace ic
