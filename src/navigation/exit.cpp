// The Exit button's press and its look.
#include "navigation/exit.h"

#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/labelled_button.h"

namespace ic {

void Exit::on_create() {
  set_sprite("spr_ui_button");
  anim_speed = 0;
  depth = depth::kButton;
}

// Deliberately outside the gate: a closed gate never keeps the player in the game.
void Exit::on_pressed() { world().request_end(); }

void Exit::on_draw() const { draw_labelled_button(*this, draw(), "Exit"); }

}  // namespace ic
