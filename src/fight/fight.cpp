// A running fight: the falling meter, the taps that raise it, the win and the loss.
#include "fight/fight.h"

#include <cmath>

#include "fight/fight_rules.h"
#include "fight/fight_start.h"
#include "state/capped.h"
#include "ui/amount_text.h"
#include "runtime/world.h"
#include "runtime/sprite_bank.h"
#include "ui/speech.h"
#include "ui/depths.h"

namespace ic {

void Fight::on_create() {
  hp = fight::kStartHp;
  can_hit = 1;
  depth = depth::kPanel;
}

// Falls come from the timer, presses from the pointer phase; both run before this test, so a
// press that lifts hp above 100 wins in its own frame. Exactly 0 and exactly 100 go on.
void Fight::on_step() {
  if (state().fight_start == 1 && can_hit == 1) {
    set_timer(0, fight::kFallFrames);
    can_hit = 0;
  }
  if (hp < 0) end(false);
  else if (hp > 100) end(true);
}

void Fight::on_timer(int index) {
  if (index != 0 || state().fight_start != 1) return;
  hp -= world().random().random_range(fight::kFallMin, fight::kFallMax);
  can_hit = 1;
}

void Fight::end(bool won) {
  World& w = world();
  for (Fight* f : w.all<Fight>()) f->destroy();
  for (FightHand* h : w.all<FightHand>()) h->destroy();
  GameState& s = state();
  (won ? s.records.fights_won : s.records.fights_lost) += 1;
  if (won) {
    s.fights_won += 1;
    const double paid = fight::reward(s);
    add_capped(s.money, paid);
    add_capped(s.lifetime_earning, paid);
    w.create<Win>(fight::kResultX, fight::kResultY);
    w.play_sound(Sound::snd_fight_won, 2, false);
    say(w, "You win the fight: + " + plain_amount_text(paid, s.settings.notation) + " Gains");
  } else {
    w.create<Loss>(fight::kResultX, fight::kResultY);
    w.play_sound(Sound::snd_fight_lost, 2, false);
    say(w, "You lose the fight.");
  }
}

// The bar in its panel, and what the bar means: it is the player's, the fist fills it, it
// drains by itself.
void Fight::on_draw() const {
  if (state().fight_start != 1) return;
  Draw& d = draw();
  d.sprite(world().sprites().find("spr_fight_bar"), 0, fight::kBarX1, fight::kBarY1);
  d.set_alpha(1);
  d.healthbar(fight::kBarX1, fight::kBarY1, fight::kBarX2, fight::kBarY2, hp, kBlack, fight::kBarEmpty, fight::kBarFull,
              true, true);
  d.set_font(Font::font3);
  d.set_colour(Color{246, 241, 227});
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::bottom);
  d.text(fight::kBarX1 + 10, fight::kBarY1 - 4, "YOUR STRENGTH");  // clear of a tall phone's edge
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::top);
  d.text(200, fight::kBarY2 + 12, "Tap the fist! It drains by itself.", 290);  // inside the panel
}

void FightHand::on_create() {
  set_sprite("spr_fight_hand");
  anim_speed = 0;
  xscale = yscale = 3;
  depth = depth::kActor;
}

// Outside the gate: every press counts, however quick.
void FightHand::on_pressed() {
  int frames = sprite() ? sprite()->frames() : 1;
  frame = std::fmod(frame + 1, frames);
  double gain = world().random().irandom_range(fight::kHitMin, fight::kHitMax);
  for (Fight* f : world().all<Fight>()) f->hp += gain;
  world().play_sound(Sound::snd_punch, 2, false);
}

// The pointer area is the small sprite three times over; the picture is drawn from the same
// art made at that size, so it stays sharp.
void FightHand::on_draw() const { draw().sprite(world().sprites().find("spr_fight_punch"), frame, x, y); }

void FightResult::on_create() {
  set_sprite(sprite_);
  anim_speed = 0;
  depth = depth::kNotice;
  set_timer(0, fight::kResultFrames);
}

void FightResult::on_timer(int index) {
  if (index != 0) return;
  world().activate_kind(FightStart::kKind);
  world().activate_kind(FightText::kKind);
  destroy();
}

void FightResult::on_draw() const {
  draw_self();
  Draw& d = draw();
  d.set_alpha(1);
  d.set_font(Font::font4);
  d.set_colour(Color{255, 0, 0});
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x, y, words_);
}

void Win::on_draw() const {
  FightResult::on_draw();
  Draw& d = draw();
  d.set_font(Font::font2);
  d.set_colour(kBlack);
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a short literal plus a string.
  std::string reward(1, '+');
  reward.append(plain_amount_text(fight::reward(state()), state().settings.notation));
  reward.append(std::string_view(" Gains"));
  d.text(x, y + 79, reward, 150);  // on the ribbon
}

}  // namespace ic
