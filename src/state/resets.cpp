// The ascension reset and the full reset. Both rewrite exactly the saved values (only the
// sound setting and the colour survive either); the restart that follows saves and reloads.
#include "state/resets.h"

#include "state/game_state.h"
#include "state/save_file.h"

namespace ic {

namespace {
// Progress that both resets wind back: balances, rates, counters, the gym and the shops.
void reset_progress(GameState& s) {
  ensure_tables(s);
  s.money = 0;
  s.mpc = 1;
  s.mps = 0;
  s.ofm = 0;
  s.session_earning = 0;
  s.number_of_taps = 0;
  s.fights_won = 0;
  s.tutorial = 0;
  s.gym_unlocked = 0;
  s.gym_items = 0;
  s.groceries = 0;
  s.equipement = 0;
  for (size_t r = 1; r <= 9; ++r) {
    MpcItem& e = s.MpcItems[r];
    e.price = e.base_price;
    e.times_bought = 0;
    e.cycle = 0;
    e.multiplier = 1;
    MpsItem& g = s.MPSArray[r];
    g.price = g.base_price;
    g.times_bought = 0;
    g.cycle = 0;
    g.multiplier = 1;
  }
  for (size_t r = 1; r <= 7; ++r) {
    s.GymArray[r].price = s.GymArray[r].base_price;
    s.GymArray[r].times_bought = 0;
  }
}

// Achieved flags of rows first..last.
void clear_achievements(GameState& s, size_t first, size_t last) {
  for (size_t r = first; r <= last; ++r) s.AchArray[r].achieved = 0;
}
}  // namespace

void restart_new(GameState& s) {
  reset_progress(s);
  PermaURow& p = s.PermaUArray[0];
  p.claimed += p.unclaimed;  // before the unclaimed count goes to 0
  p.unclaimed = 0;
  clear_achievements(s, 1, 9);    // money
  clear_achievements(s, 17, 31);  // groceries, equipment, gym; the tap rows 10-16 stay
}

void restart_full(GameState& s) {
  reset_progress(s);
  s.lifetime_earning = 0;
  s.lifetime_number_of_taps = 0;
  s.PermaUArray[0].claimed = 0;
  s.PermaUArray[0].unclaimed = 0;
  clear_achievements(s, 1, 31);
}

}  // namespace ic
