// What the player is shown of a save's or a load's report: the banner while the state has a
// reason saves are not made (one at a time), and the notice of what was earned away.
#include "runtime/world.h"
#include "state/world_state.h"
#include "ui/kind_list.h"
#include "ui/save_game.h"

namespace ic {

namespace {
constexpr double kAwayNoticeAbove = 10;  // smaller gains earn no notice

void show_banner(World& w, const std::string& notice) {
  if (!notice.empty() && all_of(w, Kind::save_notice).empty()) create_kind(w, Kind::save_notice, 0, 0);
}
}  // namespace

void show_notices(World& w, const SaveReport& r) { show_banner(w, r.notice); }

void show_notices(World& w, const LoadReport& r) {
  if (r.away_gain > kAwayNoticeAbove) create_kind(w, Kind::offline_gain_show, 1000, 1080);  // the main screen's centre
  show_banner(w, r.notice);
}

}  // namespace ic
