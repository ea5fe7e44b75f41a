// The tap area, the streak, the floating gain text and the input gate's reopening.
#include "play/tap.h"

#include "play/biceps.h"
#include "play/gain_sum.h"
#include "play/tap_spark.h"

#include <cmath>

#include "state/capped.h"
#include "ui/amount_text.h"
#include "ui/text_outline.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/keys.h"
#include "ui/palette.h"
#include "ui/kind_list.h"
#include "ui/input_gate.h"
#include "ui/volume.h"

namespace ic {

// An mpc of 10 with a prestige factor of 1, a streak factor of 1.4 and a video boost of 2 earns
// 28.
double tap_income(const GameState& s) { return s.mpc * s.prestige_factor() * s.fast_multiplier * s.video_boost; }

void TapGainInvisible::on_create() {
  tap_counter = 0;
  alarm_on = 0;
  state().fast_multiplier = 1;
  state().shake = 0;
  visible = false;
  depth = depth::kTapArea;
  set_sprite("spr_tap_area");
}

void TapGainInvisible::on_pressed() { tap_at(world().pointer().x, world().pointer().y); }

bool TapGainInvisible::on_key(Key k) {
  if ((k != Key::space && k != Key::enter) || !on_screen_in_view(*this, world())) return false;
  tap_at(x, y - 40);  // the text rises from the biceps' upper arm
  return true;
}

// Through the gate: the sound and the gain text, the streak's count, then the pay and the
// biceps' next frame.
void TapGainInvisible::tap_at(double px, double py) {
  GameState& s = state();
  if (!pass_gate(s)) return;
  world().play_sound(Sound::snd_tap, 3, false);
  world().set_sound_gain(Sound::snd_tap, tap_gain(state()));
  // A burst's sum stands clear of the streak's label on the wall over the arm.
  GainSum::gather(world(), world().create<GainText>(px, py), y - 44);
  TapSpark::throw_from(world(), s, px, py);
  for (Biceps* b : world().all<Biceps>()) b->bounce();
  if (alarm_on == 0) {
    alarm_on = 1;
    set_timer(0, 600);
    tap_counter = 0;
  }
  tap_counter += 1;
  double t = capped(tap_income(s));
  add_capped(s.money, t);
  add_capped(s.lifetime_earning, t);
  add_capped(s.session_earning, t);
  s.number_of_taps += 1;
  s.lifetime_number_of_taps += 1;
  for (Entity* b : all_of(world(), Kind::biceps)) {
    int n = b->sprite() ? b->sprite()->frames() : 1;
    b->frame = std::fmod(std::floor(b->frame) + 1, n > 0 ? n : 1);
  }
}

// The end of a streak window: its taps set the factor and shake of the next one.
void TapGainInvisible::on_timer(int index) {
  if (index != 0) return;
  GameState& s = state();
  if (tap_counter >= 45) {
    s.fast_multiplier = 1.4;
    s.shake = 2;
    set_timer(0, 400);
  } else if (tap_counter >= 32 && tap_counter <= 39) {
    s.fast_multiplier = 1.2;
    s.shake = 1;
    set_timer(0, 400);
  } else {
    // 40 to 44 taps end the streak too: the 1.2 band stops at 39 and 1.4 starts at 45.
    s.fast_multiplier = 1;
    s.shake = 0;
    alarm_on = 0;
  }
  count_streak(s.records, tap_counter, s.fast_multiplier);
  tap_counter = 0;
}

void TapGainInvisible::on_step() {
  double level = state().shake;
  if (level != 1 && level != 2) return;
  if (state().settings.reduce_motion) return;  // the shake level holds; the view stays still
  int r = level == 2 ? 2 : 1;
  // The shake runs every frame of a streak: the one camera is looked up by its id after the
  // first time, not by kind name.
  Entity* cam = world().find(camera_id_);
  if (!cam || !of_kind(*cam, Kind::camera)) {
    auto cams = all_of(world(), Kind::camera);
    cam = cams.empty() ? nullptr : cams.front();
    camera_id_ = cam ? cam->id() : -1;
  }
  if (cam && cam->active()) {
    cam->x += world().random().irandom_range(-r, r);
    cam->y += world().random().irandom_range(-r, r);
  }
}

void GainText::on_create() {
  // Picks one of eight directions 45 degrees apart: a draw of 3 gives 135.
  direction = 45.0 * world().random().irandom_range(0, 7);
  speed = 3;
  set_timer(0, 60);
  alpha = 1;
  amount = tap_income(state());
  depth = depth::kFloatingText;
}

void GainText::on_timer(int index) {
  if (index == 0) destroy();
}

// Opacity falls below zero on the 34th step. Draw clamps it, so the text stays invisible until
// timer 0 removes it.
void GainText::on_step() { alpha -= 0.03; }

void draw_gain(Draw& d, const GameState& s, double x, double y, double amount, double alpha) {
  d.set_alpha(alpha);
  d.set_font(Font::font4);
  d.set_colour(kNeon);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  // As wide as a third of the screen at most, so a gain at the top still floats clear of the edges.
  draw_text_outline(d, x, y, "+ " + amount_text(amount, amounts::kGainText, Compare::at_least, s.settings.notation),
                    kBlack, 140);
  d.set_alpha(1);
}

void GainText::on_draw() const {
  if (merged) return;  // its burst's sum shows it
  draw_gain(draw(), state(), x, y, amount, alpha);
}

void LimitClick::on_create() {
  state().limit_clicks = 0;
  step_count = 0;
  visible = false;
}

void LimitClick::on_step() {
  GameState& s = state();
  if (s.limit_clicks == 1) {
    step_count += 1;
    // The first step with the gate closed counts to 1, and the second reaches 2, clears the count
    // and opens the gate.
    if (step_count > 1) {
      step_count = 0;
      s.limit_clicks = 0;
    }
  }
}

}  // namespace ic
