// "MPS": one screen up on the press, at once. It ignores the input gate, plays nothing and
// keeps its look.
#pragma once
#include "runtime/entity.h"

namespace ic {

class MoveMps : public Entity {
 public:
  static constexpr const char* kKind = "move_mps";
  void on_create() override;
  void on_pressed() override;
  void on_draw() override;
};

// A labelled spr_ui_button: the sprite, then the label in font1, black, centred.
void draw_labelled_button(Entity& e, Draw& d, const char* label);

}  // namespace ic
