// The gym's overview button and its slide of the machine buttons.
#include "shop/overview_shop.h"

#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "shop/upgrade_item.h"

namespace ic {

void OverviewShop::on_create() {
  GameState& s = state();
  s.overview_on = 0;
  s.overview_slide.distance = 720;
  s.overview_slide.moved = 0;
  s.overview_slide.ready = 1;
  s.overview_slide.move_by = 20;
  anim_speed = 0;
  depth = depth::kVeilPanel - 1;  // on the gym's header, which stays readable over the blur
  set_sprite("spr_ui_overview");
}

bool OverviewShop::sliding() const {
  const GameState& s = state();
  // After a slide's last movement its timer fires once more with the flag down and ends.
  return s.overview_slide.moved > 0 || ((timer(0) >= 1 || timer(1) >= 1) && s.overview_slide.ready == 1);
}

void OverviewShop::on_pressed() {
  if (pass_gate(state())) set_sprite("spr_ui_overview_pressed");
}

void OverviewShop::on_released() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  // Refused while a slide runs: two opposite slides would leave the list between its slots.
  if (s.gym_unlocked == 1 && !sliding()) {
    if (s.overview_on == 0) set_timer(0, 1);
    else if (s.overview_on == 1) set_timer(1, 1);
  }
  set_sprite("spr_ui_overview");
}

void OverviewShop::slide_in() {
  const GameState& s = state();
  if (timer(0) >= 1 && s.overview_slide.ready == 1)
    in_after_out_ = true;  // the slide out at start still runs: come back when it is done
  else if (s.overview_slide.moved > 0 || s.overview_on != 1) return;  // already coming in, or in view
  else set_timer(1, 1);
}

void OverviewShop::slide(int timer, double dy, double overview_on) {
  GameState& s = state();
  if (!(s.overview_slide.moved < s.overview_slide.distance && s.overview_slide.ready == 1)) return;  // the chain ends
  for (Entity* e : world().all_of(UpgradeOfm::kKind)) e->y += dy;
  s.overview_slide.moved += s.overview_slide.move_by;
  set_timer(timer, 1);
  s.overview_on = overview_on;
}

void OverviewShop::on_timer(int index) {
  GameState& s = state();
  switch (index) {
    case 0: slide(0, s.overview_slide.move_by, 1); break;
    case 1: slide(1, -s.overview_slide.move_by, 0); break;
    case 2:
      s.overview_slide.ready = 1;
      if (in_after_out_) {
        in_after_out_ = false;
        set_timer(1, 1);
      }
      break;
  }
}

void OverviewShop::on_step() {
  GameState& s = state();
  if (s.overview_slide.moved < s.overview_slide.distance) return;
  s.overview_slide.moved = 0;
  s.overview_slide.ready = 0;
  set_timer(2, 1);
}

}  // namespace ic
