// The counter edge of a shop screen: a panel that takes taps and does nothing with them but
// close the input gate, so no card beneath it buys. One shows as the rail over the screen's
// bottom edge; a hidden one, stretched, lies over the header where the slot above hides.
#pragma once
#include "ui/game_entity.h"
#include "ui/depths.h"
#include "ui/input_gate.h"

namespace ic {

class ShopBottom : public GameEntity {
 public:
  static constexpr const char* kKind = "shop_bottom";
  void on_create() override {
    anim_speed = 0;
    depth = depth::kShopEdge;
    set_sprite("spr_shop_bottom");
  }
  void on_pressed() override { pass_gate(state()); }
  void on_released() override { pass_gate(state()); }
};

}  // namespace ic
