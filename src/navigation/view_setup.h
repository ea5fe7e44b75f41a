// The view set-up: one screen high, as wide as the display's aspect gives. Runs once per
// start, when the entity is created.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class CameraTest : public GameEntity {
 public:
  static constexpr const char* kKind = "camera_test";
  void on_create() override;
  bool area(Rect&) const override { return false; }
};

// The view width for a display of w x h pixels: 720 * w / h, rounded; at least 1. A display
// that reports no size gets the 9:16 width.
double view_width_for(int w, int h);

}  // namespace ic
