// The television: its two timers, the retried load, the press that shows the advertisement and
// starts the boost, and its looks.
#include "ads/television.h"

#include <algorithm>

#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"

namespace ic {

namespace {

// The looks, first row that holds: the boost, then "Muscle Oil" (equipment row 7) and
// "Boxing gloves" (row 4) owned. The boosted lowest set is drawn larger than its twin on purpose.
struct Look {
  bool boosted;
  int equipment_row;  // -1: no equipment needed
  const char* sprite;
  double scale;
  double anim_speed;
};
constexpr Look kLooks[] = {
    {true, 7, "spr_tv_best_2", 0.55, 0.05}, {true, 4, "spr_tv_middle_2", 0.6, 0.05},
    {true, -1, "spr_tv_bad_2", 0.69, 0.05}, {false, 7, "spr_tv_best", 0.55, 1},
    {false, 4, "spr_tv_middle", 0.6, 1},    {false, -1, "spr_tv_bad", 0.5, 1},
};

}  // namespace

void TestInterstitial::on_create() {
  // Over the room and the tap area, under the HUD: a press on it is the television's.
  depth = depth::kTapArea - 5;
  load_pending = 0;
  retry_delay = kFirstLoadFrames;
  choose_look();
}

void TestInterstitial::on_game_start() { set_timer(0, kFirstLoadFrames); }

void TestInterstitial::request_load() {
  AdService& ads = world().platform().ads;
  ads.init(ads.units.television);
  ads.load_interstitial();
  load_pending = 1;
}

void TestInterstitial::on_timer(int index) {
  switch (index) {
    case 0: request_load(); break;
    case 1:
      state().video_boost = 1;
      world().play_sound(Sound::snd_boost_end, 2, false);
      break;
    case 2: request_load(); break;
  }
}

void TestInterstitial::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  AdService& ads = world().platform().ads;
  if (ads.interstitial_status() == "Ready") {
    ads.show_interstitial();
    set_timer(0, kBoostFrames);
    s.video_boost = 2;
    s.records.boosts_watched += 1;
    set_timer(1, kBoostFrames);
    world().play_sound(Sound::snd_boost_start, 2, false);
  }
}

void TestInterstitial::on_step() {
  if (load_pending == 1) {
    std::string status = world().platform().ads.interstitial_status();
    if (status == "Ready") {
      load_pending = 0;
      retry_delay = kFirstLoadFrames;
    } else if (status == "Failed") {
      // Asked again later, so one failed load does not take the boost away for the run.
      load_pending = 0;
      set_timer(2, static_cast<int>(retry_delay));
      retry_delay = std::min<double>(retry_delay * 2, kRetryCapFrames);
    }
  }
  choose_look();
}

void TestInterstitial::choose_look() {
  const GameState& s = state();
  auto owned = [&](int row) { return row < 0 || (size_t(row) < s.MpcItems.size() && s.MpcItems[row].times_bought >= 1); };
  for (const Look& look : kLooks) {
    if (look.boosted != (s.video_boost == 2) || !owned(look.equipment_row)) continue;
    if (sprite_name() != look.sprite) set_sprite(look.sprite);
    xscale = yscale = look.scale;
    anim_speed = look.anim_speed;
    return;
  }
}

}  // namespace ic
