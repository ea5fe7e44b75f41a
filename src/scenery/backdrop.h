// A screen's background picture: it only shows its sprite, behind everything else.
#pragma once
#include "ui/game_entity.h"
#include "ui/depths.h"

namespace ic {

class Backdrop : public GameEntity {
 public:
  static constexpr const char* kKind = "backdrop";
  void on_create() override {
    depth = depth::kBackground;
    anim_speed = 0;
  }
  // Backgrounds take no taps.
  bool area(Rect&) const override { return false; }
};

}  // namespace ic
