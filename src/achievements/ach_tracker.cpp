// The grant test and the rewards of the achievement table, row by row.
#include "achievements/ach_tracker.h"

#include <iterator>

#include "achievements/ach_display.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

namespace {

enum class Pays {
  nothing,
  money,      // added to the balance alone: earnings since the reset do not grow
  mpc,        // base rates, before the factors their users apply
  mps,
  ofm,
  ofm_times,  // the gym's offline rate multiplied
  mpc_mult,   // multiplier column of equipment rows 1 to 9
  mps_mult,   // multiplier column of grocery rows 1 to 9
  both_mult,  // both tables' multipliers
};

struct Reward {
  Pays pays;
  double amount;
};

// Index = row. Row 18 raises the groceries' multipliers as its text says, like its neighbours;
// row 29 ("Very nice Gym") doubles the offline rate the gym has earned so far. Row 19 pays
// 0.5 although its text reads "+ 100%": kept as the game has always paid it.
constexpr Reward kRewards[] = {
    {Pays::nothing, 0},      // 0 filler
    {Pays::money, 1},        // 1
    {Pays::money, 360},      // 2
    {Pays::money, 20000},    // 3
    {Pays::mps, 1000},       // 4
    {Pays::money, 133700},   // 5
    {Pays::money, 1},        // 6 (an empty reward text, one Gain all the same)
    {Pays::money, 1},        // 7
    {Pays::money, 1},        // 8
    {Pays::money, 1},        // 9
    {Pays::money, 5},        // 10
    {Pays::mpc, 1},          // 11
    {Pays::mpc_mult, 0.5},   // 12
    {Pays::mpc_mult, 1.5},   // 13
    {Pays::mpc_mult, 1},     // 14
    {Pays::mpc_mult, 0.5},   // 15
    {Pays::mpc_mult, 3},     // 16
    {Pays::money, 18},       // 17
    {Pays::mps_mult, 0.5},   // 18
    {Pays::mps_mult, 0.5},   // 19
    {Pays::mps_mult, 1.5},   // 20
    {Pays::mps_mult, 3.5},   // 21
    {Pays::money, 10},       // 22
    {Pays::mpc, 2},          // 23
    {Pays::ofm, 4},          // 24
    {Pays::mpc_mult, 1},     // 25
    {Pays::mpc_mult, 2},     // 26
    {Pays::ofm, 1},          // 27
    {Pays::mpc, 100},        // 28
    {Pays::ofm_times, 2},    // 29
    {Pays::both_mult, 1},    // 30
    {Pays::ofm, 10000},      // 31
    {Pays::nothing, 0},      // 32 filler
};
static_assert(std::size(kRewards) == 33, "rows 0 to 32");

template <class Rows>
void raise_multipliers(Rows& rows, double by) {
  for (size_t r = 1; r <= 9 && r < rows.size(); ++r) rows[r].multiplier += by;
}

}  // namespace

double ach_quantity(const GameState& s, int row) {
  if (row >= 1 && row <= 9) return s.session_earning;
  if (row >= 10 && row <= 16) return s.lifetime_number_of_taps;
  if (row >= 17 && row <= 21) return s.groceries;
  if (row >= 22 && row <= 26) return s.equipement;
  if (row >= 27 && row <= 31) return s.gym_items;
  return 0;
}

void pay_ach_reward(GameState& s, int row) {
  if (row < 0 || row >= static_cast<int>(std::size(kRewards))) return;
  const Reward& r = kRewards[row];
  switch (r.pays) {
    case Pays::nothing: break;
    case Pays::money: s.money += r.amount; break;
    case Pays::mpc: s.mpc += r.amount; break;
    case Pays::mps: s.mps += r.amount; break;
    case Pays::ofm: s.ofm += r.amount; break;
    case Pays::ofm_times: s.ofm *= r.amount; break;
    case Pays::mpc_mult: raise_multipliers(s.MpcItems, r.amount); break;
    case Pays::mps_mult: raise_multipliers(s.MPSArray, r.amount); break;
    case Pays::both_mult:
      raise_multipliers(s.MpcItems, r.amount);
      raise_multipliers(s.MPSArray, r.amount);
      break;
  }
}

void AchTracker::on_create() {
  fill_ach_array(state());
  state().AchGotten.reset();  // no grant yet: the empty text
  visible = false;
}

// Rows in ascending order; any number may be granted in one frame, each with its popup.
void AchTracker::on_begin_step() {
  GameState& s = state();
  for (int r = kFirstAch; r <= kLastAch && r < static_cast<int>(s.AchArray.size()); ++r) {
    AchRow& row = s.AchArray[static_cast<size_t>(r)];
    if (row.achieved != 0 || !(ach_quantity(s, r) >= row.threshold)) continue;
    row.achieved = 1;
    s.AchGotten = r;
    world().create<AchDisplay>(400, 720).announce(r);
    pay_ach_reward(s, r);
  }
}

}  // namespace ic
