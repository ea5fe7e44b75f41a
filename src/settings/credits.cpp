// The credits button, the overlay it opens and what moves on it.
#include "settings/credits.h"

#include <cmath>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "settings/looks.h"
#include "ui/keys.h"

namespace ic {

void Credits::on_create() {
  set_sprite("spr_ui_credits");
  anim_speed = 0;
  depth = settings::kSettingsButton;
}

void Credits::on_pressed() {
  if (pass_gate(state())) frame = 1;
}

// The overlay's top-left corner is the stats and settings screen's.
void Credits::on_released() {
  if (!pass_gate(state())) return;
  frame = 0;
  world().create<CreditsShow>(800, 0);
  world().play_sound(Sound::snd_card, 2, false);
}

void CreditsShow::on_create() {
  set_sprite("spr_credits_show");
  anim_speed = 0;
  depth = settings::kCredits;
  // The plate spins on the card's right border, pulled in enough that the narrowest views
  // (x 834..1166) show all of it.
  world().create<CreditsSpiner>(x + 322, y + 317);
  world().create<CreditsFlying>(x + 49, y + 464);
}

// Under the winged dumbbell, above "Tap to close", in the card's text column.
void CreditsShow::on_draw() const {
  draw_self();
  Draw& d = draw();
  d.set_colour(Color{246, 241, 227});
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  d.set_font(Font::font1);
  constexpr double kLeft = 56, kWidth = 296;
  d.text(x + kLeft, y + 496, "Version " IRONCLICK_VERSION ", MIT licence", kWidth);
  d.text(x + kLeft, y + 515, "Licences: " + world().platform().notices, kWidth);
}

void CreditsShow::on_pressed() { pass_gate(state()); }

bool CreditsShow::on_key(Key k) {
  if (k != Key::escape) return false;
  on_released();
  return true;
}

void CreditsShow::on_released() {
  if (!pass_gate(state())) return;
  for (CreditsFlying* e : world().all<CreditsFlying>()) e->destroy();
  for (CreditsSpiner* e : world().all<CreditsSpiner>()) e->destroy();
  destroy();
}

void CreditsSpiner::on_create() {
  set_sprite("spr_credits_spiner");
  anim_speed = 0.5;
  xscale = yscale = 0.3;
  depth = settings::kCreditsPiece;
}

void CreditsSpiner::on_step() { angle = std::fmod(angle + 0.5, 360.0); }

void CreditsFlying::on_create() {
  set_sprite("spr_credits_flying");
  anim_speed = 0.5;
  depth = settings::kCreditsPiece;
}

}  // namespace ic
