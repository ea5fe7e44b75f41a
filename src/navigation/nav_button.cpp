// The navigation buttons' press, release and look, from their rows.
#include "navigation/nav_button.h"

#include <cmath>

#include "navigation/camera.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/input_gate.h"
#include "ui/shop_goal.h"

namespace ic {

void NavButton::on_create() {
  set_sprite(row_.sprite);
  anim_speed = 0;
  depth = depth::kButton;
  angle = row_.angle;
  if (row_.mirror) xscale = -1;
}

bool NavButton::badge() const {
  if (&row_ == &kNavRows[kMoveShop]) return shops_affordable(state());
  if (&row_ == &kNavRows[kMoveGym]) return gym_affordable(state());
  return false;
}

void NavButton::vars(Vars& out) const {
  if (&row_ == &kNavRows[kMoveShop] || &row_ == &kNavRows[kMoveGym]) out.emplace_back("badge", badge() ? 1.0 : 0.0);
}

// The badge sits on the button's upper right rim.
void NavButton::on_draw() const {
  draw_self();
  if (!badge()) return;
  if (const Sprite* b = world().sprites().find("spr_ui_badge"))
    draw().sprite(b, 0, x + 22 * std::abs(xscale), y - 22 * yscale, 1, 1, 0, alpha);
}

void NavButton::on_pressed() {
  if (!pass_gate(state())) return;
  set_sprite(row_.sprite_pressed);
}

// A move toward no screen in use is not made (no sound, no shake change); the button still
// takes the release.
void NavButton::on_released() {
  if (!pass_gate(state())) return;
  change_screen(world(), row_.dx, row_.dy, row_.resets_shake);
  set_sprite(row_.sprite);
}

}  // namespace ic
