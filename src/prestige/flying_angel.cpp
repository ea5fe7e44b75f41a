// The flying bonus angels: their flight, the catch and the floating amount.
#include "prestige/flying_angel.h"

#include <string>

#include "runtime/world.h"
#include "state/capped.h"
#include "ui/amount_text.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/speech.h"
#include "ui/text_outline.h"
#include "ui/input_gate.h"

namespace ic {

const char* angel_sprite(double biceps_color) {
  if (biceps_color == 2) return "spr_angel_black";
  if (biceps_color == 3) return "spr_angel_yellow";
  return "spr_angel_white";  // colour 1, and a colour the save file should never hold
}

// The gain text says "+ " and the shortened amount, so a worth of 3500 reads "+ 3.50K". The spoken
// line and the floating text both come through here and keep the same wording.
std::string angel_gain_text(double v, Notation n) {
  return "+ " + amount_text(v, amounts::kGainText, Compare::at_least, n);
}

void FlyingAngel::on_create() {
  set_sprite(angel_sprite(state().biceps_color));
  path_start(path_name(), 2);
  // A twentieth of the session's earnings: 70000 earned makes an angel worth 3500. The field is
  // shared, so each new angel overwrites it, also for angels already in flight.
  state().angel_worth = state().session_earning / 20;
  anim_speed = 0.5;
  depth = depth::kFlyingAngel;
}

void Angel::on_create() {
  FlyingAngel::on_create();
  xscale = -1;  // the sprite faces left; mirrored, pointer area included
}

// An angel that nobody catches goes here without paying.
void FlyingAngel::on_step() {
  if (past_its_line()) destroy();
}

void FlyingAngel::on_pressed() {
  GameState& s = state();
  if (!pass_gate(s)) return;  // a closed gate: the angel flies on
  // With no worth set the catch pays 0. The value is capped once, so all three totals and the
  // spoken line use the same figure. Since the session total grows too, the next angel is worth
  // slightly more: 1000 gives 50, then 1050 gives 52.5.
  double worth = capped(s.angel_worth.value_or(0));
  add_capped(s.money, worth);
  add_capped(s.lifetime_earning, worth);
  add_capped(s.session_earning, worth);
  s.records.angels_caught += 1;
  world().create<GainText2>(x, y);
  world().play_sound(Sound::snd_angel, 2, false);
  say(world(), "Bonus angel caught: " + angel_gain_text(worth, s.settings.notation) + " Gains");
  destroy();
}

void GainText2::on_create() {
  alpha = 1;
  set_timer(0, 60);
  // A multiple of 45 degrees, so texts drift along the axes or the diagonals.
  direction = 45.0 * world().random().irandom_range(0, 7);
  speed = 3;
  depth = depth::kFloatingText;
}

void GainText2::on_timer(int index) {
  if (index == 0) destroy();
}

// From 1, the opacity drops below zero at the 34th step (1 - 1.02).
void GainText2::on_step() { alpha -= 0.03; }

void GainText2::on_draw() const {
  Draw& d = draw();
  d.set_alpha(alpha);
  d.set_font(Font::font2);
  d.set_colour(kNeon);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  draw_text_outline(d, x, y, angel_gain_text(state().angel_worth.value_or(0), state().settings.notation), kBlack, 140);
  // The drawing context is shared and begin() resets its opacity once a frame, so the fade is
  // undone here for whatever draws next.
  d.set_alpha(1);
}

}  // namespace ic
