// The shops' quantity switch.
#include "shop/buy_quantity.h"

#include "runtime/world.h"
#include "state/settings_file.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/keys.h"
#include "ui/palette.h"

namespace ic {

// A quantity without a case of its own reads as ×1, so the label is never empty.
const char* quantity_label(int quantity) {
  switch (quantity) {
    case 10: return "×10";
    case 100: return "×100";
    case kBuyMax: return "Max";
    default: return "×1";
  }
}

void BuyQuantity::on_create() {
  set_sprite("spr_ui_quantity");
  anim_speed = 0;
  depth = depth::kButton;
}

bool BuyQuantity::usable() const { return !in_gym_ || state().gym_unlocked == 1; }

void BuyQuantity::on_pressed() {
  if (usable() && pass_gate(state())) frame = 1;
}

void BuyQuantity::on_released() {
  if (!usable() || !pass_gate(state())) return;
  step();
  frame = 0;
}

// False leaves X unclaimed when the switch is out of view or its gym is locked. A closed gate
// still claims the key but steps nothing.
bool BuyQuantity::on_key(Key k) {
  if (k != Key::x || !usable() || !on_screen_in_view(*this, world())) return false;
  if (pass_gate(state())) step();
  return true;
}

void BuyQuantity::step() {
  GameState& s = state();
  int next = kBuyQuantities[0];
  // The scan stops one entry short so that `k + 1` stays inside the table. The last quantity, or a
  // stored value the table lacks, finds no match and wraps to the first entry.
  for (size_t k = 0; k + 1 < std::size(kBuyQuantities); ++k)
    if (kBuyQuantities[k] == s.settings.buy_quantity) next = kBuyQuantities[k + 1];
  s.settings.buy_quantity = next;
  save_settings(s, world().platform().settings_store());
  world().play_sound(Sound::snd_move, 2, false);
}

void BuyQuantity::on_draw() const {
  draw_self();
  Draw& d = draw();
  d.set_alpha(1);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font3);
  d.set_colour(kNeon);
  // The label sinks with the pressed frame: at a yscale of 1 it moves from y + 7 to y + 9.
  d.text(x, y + (frame >= 1 ? 9 : 7) * yscale, quantity_label(state().settings.buy_quantity), 36 * xscale);
}

}  // namespace ic
