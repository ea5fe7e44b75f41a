// The biceps and the run it controls: defaults, the load, passive income, the autosave.
#include "play/biceps.h"

#include <cmath>

#include "runtime/world.h"
#include "state/capped.h"
#include "ui/depths.h"
#include "ui/save_game.h"
#include "ui/start_scene.h"
#include "ui/kind_list.h"

namespace ic {

namespace {
// Money achievements that raise the biceps a tier, highest first, and the tier they give.
constexpr struct {
  int row;
  int tier;
} kTiers[] = {{8, 6}, {6, 5}, {5, 4}, {3, 3}, {1, 2}};

// Rows stand for colours 1 to 3 and columns for tiers 1 to 6, so each index is one below its
// number.
constexpr const char* kLooks[3][6] = {
    {"spr_white_01", "spr_white_02", "spr_white_03", "spr_white_04", "spr_white_05", "spr_white_06"},
    {"spr_black_01", "spr_black_02", "spr_black_03", "spr_black_04", "spr_black_05", "spr_black_06"},
    {"spr_yellow_01", "spr_yellow_02", "spr_yellow_03", "spr_yellow_04", "spr_yellow_05", "spr_yellow_06"},
};
}  // namespace

const char* biceps_sprite(double colour, const GameState& s) {
  // The colour is a double compared exactly, so 1.5 is as unknown as 0 or 4.
  int c = colour == 1 ? 0 : colour == 2 ? 1 : colour == 3 ? 2 : -1;
  if (c < 0) return nullptr;
  int tier = 1;
  for (auto t : kTiers) {
    // A row beyond the end of the array counts as not achieved. With rows 1 and 5 achieved, row 5
    // is met first and gives tier 4, so row 1 no longer matters.
    if (t.row < static_cast<int>(s.AchArray.size()) && s.AchArray[static_cast<size_t>(t.row)].achieved == 1) {
      tier = t.tier;
      break;
    }
  }
  return kLooks[c][tier - 1];
}

void Biceps::on_create() {
  GameState& s = state();
  s.money = 0;
  s.mps = 0;
  s.mpc = 1;
  s.ofm = 0;
  s.lifetime_earning = 0;
  s.session_earning = 0;
  s.fight_start = 0;
  s.lifetime_number_of_taps = 0;
  s.number_of_taps = 0;
  anim_speed = 0;
  can_get_money = 1;
  s.time_passed = 0;
  // The runtime has no double-tap emulation of a second button: a quick double tap is two presses.
  s.fights_won = 0;
  world().play_sound(Sound::snd_music, 1, true);
  s.tutorial = 0;
  set_timer(1, 5000);
  set_timer(2, 1800);
  s.video_boost = 1;
  s.gym_unlocked = 0;
  s.gym_items = 0;
  s.groceries = 0;
  s.equipement = 0;
  s.is_sound_on = 1;
  depth = depth::kActor;
  set_sprite("spr_white_01");
}

void Biceps::on_game_start() {
  show_notices(world(), laodgame(world()));
  build_start_scene(world());
}

void Biceps::on_step() {
  if (bounce_left_ > 0) --bounce_left_;
  count_play_frame(state());
  pay_passive_income();
  choose_sprite();
}

// Squashed wide and low at the tap, then a little tall on the spring back; only drawn so: the
// entity's own scale, and so the dump's, stays as it was.
void Biceps::on_draw() const {
  if (bounce_left_ <= 0 || state().settings.reduce_motion) {
    draw_self();
    return;
  }
  double t = 1.0 - double(bounce_left_) / kBounceFrames;  // 0 at the tap, 1 at rest
  double k = 0.07 * std::cos(t * 3.14159265358979) * (1 - t);
  draw().sprite(sprite(), frame, x, y, xscale * (1 + k), yscale * (1 - k), angle, alpha);
}

void Biceps::pay_passive_income() {
  if (can_get_money != 1) return;
  GameState& s = state();
  double p = capped(s.mps * s.prestige_factor() * s.video_boost / 6);
  add_capped(s.money, p);
  add_capped(s.lifetime_earning, p);
  add_capped(s.session_earning, p);
  can_get_money = 0;
  set_timer(0, 10);
}

void Biceps::choose_sprite() {
  // An unknown colour returns null, and the sprite already set stays.
  if (const char* look = biceps_sprite(state().biceps_color, state())) set_sprite(look);
}

void Biceps::on_timer(int index) {
  switch (index) {
    case 0: can_get_money = 1; break;
    case 1: spawn_angel(); break;
    case 2:
      show_notices(world(), savegame(world()));
      set_timer(2, 1800);
      break;
  }
}

void Biceps::spawn_angel() {
  set_timer(1, 5000);
  int odds = world().random().irandom_range(0, 2);
  int ay = world().random().irandom_range(800, 1200);
  if (odds == 1) create_kind(world(), Kind::angel, 800, ay);
  if (odds == 2) create_kind(world(), Kind::angel_right, 1200, ay);
}

void Biceps::on_game_end() {
  show_notices(world(), savegame(world()));
  Portal& portal = world().platform().portal;
  if (portal.present()) portal.submit("Session earnings", state().session_earning);
  destroy();
}

void Biceps::on_destroy() {
  show_notices(world(), savegame(world()));
  world().request_end();
}

void Biceps::on_back_key() { world().request_end(); }

// Leaving the player's sight saves at once, as the process may never come back; at most once
// a second however often the window says so. A clock set back saves too.
void Biceps::on_suspend() {
  double now = world().platform().clock.now();
  // A second less a hair: sixty frames of 1/60 s add up to a little under 1.
  if (suspend_saved_at_ >= 0 && now >= suspend_saved_at_ && now - suspend_saved_at_ < 1 - 1e-9) return;
  suspend_saved_at_ = now;
  show_notices(world(), savegame(world()));
}

}  // namespace ic
