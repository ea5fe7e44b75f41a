// The grant test and the payment of an achievement's reward, as its row says.
#include "achievements/ach_tracker.h"

#include <iterator>

#include "achievements/ach_display.h"
#include "runtime/world.h"
#include "state/capped.h"
#include "state/game_state.h"
#include "state/ach_table.h"
#include "state/tables.h"
#include "ui/speech.h"

namespace ic {

namespace {

template <class Rows>
void raise_multipliers(Rows& rows, double by) {
  for (size_t r = 1; r <= 9 && r < rows.size(); ++r) rows[r].multiplier += by;
}

}  // namespace

void pay_ach_reward(GameState& s, int row) {
  if (row < 0 || row >= static_cast<int>(std::size(kAchievements))) return;
  const Achievement& r = kAchievements[row];
  switch (r.pays) {
    case AchPays::nothing: break;
    case AchPays::money: add_capped(s.money, r.amount); break;
    case AchPays::mpc: add_capped(s.mpc, r.amount); break;
    case AchPays::mps: s.mps += r.amount; break;
    case AchPays::ofm: s.ofm += r.amount; break;
    case AchPays::ofm_times: s.ofm = capped(s.ofm * r.amount); break;
    case AchPays::mpc_mult: raise_multipliers(s.MpcItems, r.amount); break;
    case AchPays::mps_mult: raise_multipliers(s.MPSArray, r.amount); break;
    case AchPays::both_mult:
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
  bool granted = false;
  for (int r = kFirstAch; r <= kLastAch && r < static_cast<int>(s.AchArray.size()); ++r) {
    AchRow& row = s.AchArray[static_cast<size_t>(r)];
    if (row.achieved != 0 || !(ach_quantity(s, r) >= row.threshold)) continue;
    row.achieved = 1;
    s.AchGotten = r;
    world().create<AchDisplay>(400, 720).announce(r);
    say(world(), "Achievement: " + row.title + ". " + row.reward);
    pay_ach_reward(s, r);
    granted = true;
  }
  if (granted) world().play_sound(Sound::snd_achievement, 2, false);  // one fanfare for the frame's grants
}

}  // namespace ic
