// The fight screen's "Ready" button and the start of a fight.
#include "fight/fight_start.h"

#include "fight/fight.h"
#include "fight/fight_rules.h"
#include "fight/move_fight.h"
#include "ui/amount_text.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/labelled_button.h"
#include "ui/speech.h"

namespace ic {

// Creating the button clears the running flag; a finished fight leaves it set until then,
// which is harmless: only a `fight` reads it, and none lives outside a fight.
void FightStart::on_create() {
  set_sprite("spr_fight_start");
  anim_speed = 0;
  frame = 1;
  depth = depth::kButton;
  state().fight_start = 0;
}

void FightStart::on_step() { frame = state().money >= fight::threshold(state()) ? 0 : 1; }

// Outside the gate; the balance is only tested, never paid.
void FightStart::on_pressed() {
  GameState& s = state();
  if (!(s.money >= fight::threshold(s))) return;
  s.fight_start = 1;
  world().create<Fight>(x, y);
  world().create<FightHand>(fight::kHandX, fight::kHandY);
  world().deactivate(*this);
  world().deactivate_kind(FightText::kKind);
  say(world(), "The fight starts: tap the fist to fill your strength before it drains.");
}

void FightStart::on_draw() const { draw_labelled_button(*this, draw(), "Ready", frame, 1); }

void FightText::on_create() {
  set_sprite("spr_fight_note");
  anim_speed = 0;
  depth = depth::kPanel;
}

// Shown whether or not the balance already reaches the threshold.
void FightText::on_draw() const {
  draw_self();
  Draw& d = draw();
  d.set_alpha(1);
  d.set_font(Font::font2);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x, y,
         "Come back# when you have #" + plain_amount_text(fight::threshold(state()), state().settings.notation) + " $",
         190);  // inside its note
}

}  // namespace ic
