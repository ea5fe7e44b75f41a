// The ascension reset and the full reset. Both rewrite exactly the saved values (only the
// sound setting and the colour survive either); the restart that follows saves and reloads.
#include "state/resets.h"

#include "state/capped.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_layout.h"

namespace ic {

namespace {
// Progress that both resets wind back: balances, rates, counters and the gym. The saved table
// cells go back to their defaults separately, group by group.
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
}

// Every saved cell back to its default (base price, 0 bought, cycle 0, multiplier 1, not
// achieved), except in the groups an ascension keeps when `ascension` is set.
void reset_cells(GameState& s, bool ascension) {
  for (const RowGroup& g : row_groups()) {
    if (ascension && g.kept_by_ascension) continue;
    for (size_t r = g.first_row; r <= g.last_row; ++r)
      for (const CellKey& c : g.cells) c.place(s, r) = c.fallback(s, r);
  }
}
}  // namespace

void restart_new(GameState& s) {
  reset_progress(s);
  reset_cells(s, true);  // the tap achievements stay
  PermaURow& p = s.PermaUArray[0];
  add_capped(p.claimed, p.unclaimed);  // before the unclaimed count goes to 0
  p.unclaimed = 0;
  count_ascension(s.records);  // the records stay, and count it
}

void restart_full(GameState& s) {
  reset_progress(s);
  reset_cells(s, false);
  s.lifetime_earning = 0;
  s.lifetime_number_of_taps = 0;
  s.PermaUArray[0].claimed = 0;
  s.PermaUArray[0].unclaimed = 0;
  s.records = {};  // the records go too, the first start's date with them
}

}  // namespace ic
