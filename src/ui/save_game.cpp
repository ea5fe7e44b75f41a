// `savegame` and `laodgame`: the save file's two routines as the game calls them, on its
// world, with the player's records written and read beside the save.
#include "ui/save_game.h"

#include <algorithm>

#include "runtime/world.h"
#include "state/player_stats.h"
#include "state/world_state.h"

namespace ic {

SaveReport savegame(World& w) {
  GameState& s = state_of(w);
  SaveReport r;
  SaveGroup group(w.platform().saves);
  r.written = write_save(s, w.platform().saves, w.platform().clock.now());
  save_stats(s, w.platform().saves);
  r.notice = s.save_notice;
  return r;
}

LoadReport laodgame(World& w) {
  GameState& s = state_of(w);
  double now = w.platform().clock.now();
  LoadReport r = load_save(s, w.platform().saves, now, previous_year_seconds());
  load_stats(s, w.platform().saves, current_year(), now);
  s.records.largest_offline_gain = std::max(s.records.largest_offline_gain, r.away_gain);
  return r;
}

}  // namespace ic
