// The offline earnings notice: its text, its stay and its fade.
#include "play/offline_gain_show.h"

#include <iterator>

#include "ui/amount_text.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/speech.h"

namespace ic {

std::string offline_gain_text(double a, Notation n) {
  return "While you weren't lifitng# your gym earned#" + amount_text(a, amounts::kOffline, Compare::greater, n) +
         " Gains";
}

void OfflineGainShow::on_create() {
  fading = 0;
  set_timer(0, 300);
  alpha = 1;
  anim_speed = 0;
  depth = depth::kNotice;
  set_sprite("spr_ui_gym_earn");
  const GameState& s = state();
  say(world(), offline_gain_text(s.time_passed * s.ofm * s.prestige_factor(), s.notation));
}

void OfflineGainShow::on_timer(int index) {
  if (index == 0) {
    fading = 1;
    set_timer(1, 50);
  } else if (index == 1) {
    destroy();
  }
}

void OfflineGainShow::on_step() {
  if (fading == 1) alpha -= 0.02;
}

// One press starts the fade. A fading notice takes no press: it reaches the biceps beneath, so
// a player tapping on loses no tap after the first (pressed again, the fade would restart and
// the notice would take every tap while it lasts).
void OfflineGainShow::on_pressed() {
  if (fading == 1) return;
  if (!pass_gate(state())) return;
  set_timer(0, 1);  // the fade begins next frame
}

void OfflineGainShow::on_draw() const {
  const GameState& s = state();
  Draw& d = draw();
  d.set_alpha(alpha);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.sprite(sprite(), 0, x, y, 1, 1, 0, alpha);
  d.set_font(Font::font2);
  d.text(x, y, offline_gain_text(s.time_passed * s.ofm * s.prestige_factor(), s.notation), 290);  // inside the card
  d.set_alpha(1);
}

}  // namespace ic
