// The home button (`move_mps`) on the achievements screen, and the labelled round button it draws.
#include "navigation/move_mps.h"

#include "navigation/camera.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

void draw_labelled_button(const Entity& e, Draw& d, const char* label) {
  d.sprite(e.sprite(), e.frame, e.x, e.y, e.xscale, e.yscale, e.angle, e.alpha);
  d.set_alpha(e.alpha);
  d.set_font(Font::font1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(e.x, e.y, label);
  d.set_alpha(1);
}

void MoveMps::on_create() {
  set_sprite("spr_ui_button");
  anim_speed = 0;
  depth = depth::kButton;
}

// Deliberately outside the gate: it neither tests nor closes it.
void MoveMps::on_pressed() {
  if (Camera* cam = find_camera(world())) cam->move_target(0, -720);
}

// The label says where the button leads.
void MoveMps::on_draw() const { draw_labelled_button(*this, draw(), "Home"); }

}  // namespace ic
