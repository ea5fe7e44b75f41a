// The buttons that lead toward a fight.
#include "fight/move_fight.h"

#include "fight/challenge_screen.h"
#include "fight/fight_rules.h"
#include "ui/camera_moves.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

namespace {
constexpr double kShownFrom = 10000;  // lifetime Gains that show the challenge button
}

void draw_fight_label(const Entity& e, Draw& d, const char* label, double frame) {
  d.sprite(e.sprite(), frame, e.x, e.y, e.xscale, e.yscale, e.angle, 1);
  d.set_alpha(1);
  d.set_font(Font::font1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(e.x, e.y, label);
}

void MoveFight::on_create() {
  set_sprite("spr_move_fight");
  anim_speed = 0;
  depth = depth::kButton;
}

// Through the gate, which it closes even when the move is refused; no sound, no shake change.
void MoveFight::on_pressed() {
  GameState& s = state();
  if (s.limit_clicks != 0) return;
  move_camera(world(), -800, 0);
  s.limit_clicks = 1;
}

void MoveFight::on_draw() const { draw_fight_label(*this, draw(), "Fight", frame); }

void Challange::on_create() {
  set_sprite("spr_challange");
  anim_speed = 0;
  frame = 0;
  depth = depth::kVeilPanel - 1;  // in the equipment header's socket, over the header
}

void Challange::on_step() {
  if (state().lifetime_earning >= kShownFrom) frame = 1;
}

// Outside the gate. The move obeys the camera's rule, so pressing again while the camera
// glides leaves the target on the challenge screen; the screen holds one fight card.
void Challange::on_pressed() {
  if (!(state().lifetime_earning >= kShownFrom)) return;
  move_camera(world(), 0, 720);
  if (world().all_of(StartFight::kKind, true).empty()) world().create<StartFight>(fight::kCardX, fight::kCardY);
}

void Challange::on_draw() const {
  if (!(state().lifetime_earning >= kShownFrom)) return;
  draw_fight_label(*this, draw(), "Fight", 1);
}

}  // namespace ic
