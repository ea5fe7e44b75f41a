// The home button (`move_mps`) on the achievements screen.
#include "navigation/move_mps.h"

#include "navigation/camera.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/labelled_button.h"

namespace ic {

void HomeButton::on_create() {
  set_sprite("spr_ui_button");
  anim_speed = 0;
  depth = depth::kButton;
}

// Deliberately outside the gate: it neither tests nor closes it.
void HomeButton::on_pressed() {
  if (Camera* cam = find_camera(world())) cam->move_target(0, -720);
}

// The label says where the button leads.
void HomeButton::on_draw() const { draw_labelled_button(*this, draw(), "Home"); }

}  // namespace ic
