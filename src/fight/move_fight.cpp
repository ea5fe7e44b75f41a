// The buttons that lead toward a fight.
#include "fight/move_fight.h"

#include "fight/challenge_screen.h"
#include "fight/fight_rules.h"
#include "ui/camera_moves.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/labelled_button.h"

namespace ic {

namespace {
constexpr double kShownFrom = 10000;  // lifetime Gains that show the challenge button
}

void MoveFight::on_create() {
  set_sprite("spr_move_fight");
  anim_speed = 0;
  depth = depth::kButton;
}

// Through the gate, which it closes even when the move is refused; no sound, no shake change.
void MoveFight::on_pressed() {
  if (!pass_gate(state())) return;
  move_camera(world(), -800, 0);
}

void MoveFight::on_draw() const { draw_labelled_button(*this, draw(), "Fight", frame, 1); }

void ToRing::on_create() {
  set_sprite("spr_move_fight");
  anim_speed = 0;
  depth = depth::kButton;
}

// From the challenge screen (1800, 1800) to the ring (200, 1080).
void ToRing::on_pressed() {
  if (!pass_gate(state())) return;
  move_camera(world(), -1600, -720);
}

void ToRing::on_draw() const { draw_labelled_button(*this, draw(), "Ring", frame, 1); }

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
  draw_labelled_button(*this, draw(), "Fight", 1, 1);
}

}  // namespace ic
