// `savegame` and `laodgame`: the save file's two routines as the game calls them, on its
// world, with the notice that tells the player why saves are not made.
#include "ui/save_game.h"

#include <algorithm>

#include "runtime/world.h"
#include "state/player_stats.h"
#include "state/save_file.h"
#include "state/world_state.h"
#include "ui/kind_list.h"

namespace ic {

namespace {
// The banner that tells the player why saves are not made, while the state has a reason.
void show_save_notice(World& w) {
  if (!state_of(w).save_notice.empty() && all_of(w, Kind::save_notice).empty()) create_kind(w, Kind::save_notice, 0, 0);
}
}  // namespace

void savegame(World& w) {
  write_save(state_of(w), w.platform().saves, w.platform().clock.now());
  save_stats(state_of(w), w.platform().saves);
  show_save_notice(w);
}

void laodgame(World& w) {
  GameState& s = state_of(w);
  double now = w.platform().clock.now();
  double gain = load_save(s, w.platform().saves, now, previous_year_seconds());
  load_stats(s, w.platform().saves, current_year(), now);
  s.records.largest_offline_gain = std::max(s.records.largest_offline_gain, gain);
  if (gain > 10) create_kind(w, Kind::offline_gain_show, 1000, 1080);  // the centre of the main screen
  show_save_notice(w);
}

}  // namespace ic
