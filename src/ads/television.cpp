// The television: its two timers, the retried load, the press that shows the advertisement and
// starts the boost, and its looks.
#include "ads/television.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/palette.h"

namespace ic {

namespace {

// The looks, first row that holds: the boost, then "Muscle Oil" (equipment row 7) and
// "Boxing gloves" (row 4) owned. The boosted lowest set is drawn larger than its twin on purpose.
// Each set's screen, in its art's pixels from the origin: where the play button, the waiting
// sign and the veil go, and what the countdown stands under.
struct Screen {
  double left, top, w, h, bottom;  // bottom: the art's lowest point
};
constexpr Screen kBadScreen{-65, -40, 100, 76, 88}, kMiddleScreen{-87, -54, 174, 98, 82},
    kBestScreen{-102, -58, 204, 112, 70};

struct Look {
  bool boosted;
  int equipment_row;  // -1: no equipment needed
  const char* sprite;
  double scale;
  double anim_speed;
  const Screen* screen;
};
constexpr Look kLooks[] = {
    {true, 7, "spr_tv_best_2", 0.55, 0.05, &kBestScreen}, {true, 4, "spr_tv_middle_2", 0.6, 0.05, &kMiddleScreen},
    {true, -1, "spr_tv_bad_2", 0.69, 0.05, &kBadScreen},  {false, 7, "spr_tv_best", 0.55, 1, &kBestScreen},
    {false, 4, "spr_tv_middle", 0.6, 1, &kMiddleScreen},  {false, -1, "spr_tv_bad", 0.5, 1, &kBadScreen},
};

const Screen& screen_of(std::string_view sprite) {
  for (const Look& l : kLooks)
    if (sprite == l.sprite) return *l.screen;
  return kBadScreen;
}

}  // namespace

void Television::on_create() {
  // Over the room and the tap area, under the HUD: a press on it is the television's.
  depth = depth::kTapArea - 5;
  load_pending = 0;
  retry_delay = kFirstLoadFrames;
  choose_look();
}

void Television::on_game_start() { set_timer(0, kFirstLoadFrames); }

void Television::request_load() {
  AdService& ads = world().platform().ads;
  ads.init(ads.units.television);
  ads.load_interstitial();
  load_pending = 1;
}

void Television::on_timer(int index) {
  switch (index) {
    case 0: request_load(); break;
    case 1:
      state().video_boost = 1;
      world().play_sound(Sound::snd_boost_end, 2, false);
      break;
    case 2: request_load(); break;
  }
}

void Television::on_pressed() {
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

void Television::on_step() {
  ready_ = world().platform().ads.interstitial_status() == "Ready";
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

std::string boost_left_text(int frames) {
  int seconds = frames <= 0 ? 0 : (frames + 59) / 60;
  std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" + ss : ss);
}

// The set as its sprite; over its snow the play button only while an advertisement is ready,
// else a veil and the waiting sign; while the boost runs, the time it has left under it.
void Television::on_draw() const {
  draw_self();
  Draw& d = draw();
  const Screen& sc = screen_of(sprite_name());
  double k = xscale;
  double cx = x + (sc.left + sc.w / 2) * k, cy = y + (sc.top + sc.h / 2) * k;
  double r = std::min(sc.w, sc.h) * 0.26 / 26;  // the signs are drawn 26 px in radius
  if (state().video_boost != 2) {
    if (ready_) {
      d.sprite(world().sprites().find("spr_tv_play"), 0, cx, cy, r * k, r * k);
    } else {
      d.set_alpha(0.45);
      d.healthbar(x + sc.left * k, y + sc.top * k, x + (sc.left + sc.w) * k, y + (sc.top + sc.h) * k, 100, kBlack,
                  kBlack, kBlack, false, false);
      d.set_alpha(1);
      d.sprite(world().sprites().find("spr_tv_wait"), 0, cx, cy, r * k, r * k);
    }
    return;
  }
  if (timer(1) <= 0) return;
  d.set_alpha(1);
  d.set_font(Font::font2);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.set_colour(kNeon);
  d.outlined_text(x + (sc.left + sc.w / 2) * k, y + sc.bottom * k + 2, boost_left_text(timer(1)), kBlack);
}

void Television::choose_look() {
  const GameState& s = state();
  auto owned = [&](int row) {
    return row < 0 || (size_t(row) < s.MpcItems.size() && s.MpcItems[row].times_bought >= 1);
  };
  for (const Look& look : kLooks) {
    if (look.boosted != (s.video_boost == 2) || !owned(look.equipment_row)) continue;
    if (sprite_name() != look.sprite) set_sprite(look.sprite);
    xscale = yscale = look.scale;
    anim_speed = look.anim_speed;
    return;
  }
}

}  // namespace ic
