// The navigation buttons' press, release and look, from their rows.
#include "navigation/nav_button.h"

#include "navigation/camera.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

void NavButton::on_create() {
  set_sprite(row_.sprite);
  anim_speed = 0;
  depth = depth::kButton;
  angle = row_.angle;
  if (row_.mirror) xscale = -1;
}

void NavButton::on_pressed() {
  GameState& s = state();
  if (s.limit_clicks != 0) return;
  set_sprite(row_.sprite_pressed);
  s.limit_clicks = 1;
}

// A move toward no screen in use is not made (no sound, no shake change); the button still
// takes the release.
void NavButton::on_released() {
  GameState& s = state();
  if (s.limit_clicks != 0) return;
  change_screen(world(), row_.dx, row_.dy, row_.resets_shake);
  set_sprite(row_.sprite);
  s.limit_clicks = 1;
}

}  // namespace ic
