// The view set-up: one screen high, as wide as the display's aspect gives; a display narrower
// than the screens are laid out for gets a view of that width, taller than a screen. Runs
// once per start, when the entity is created.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class ViewSetup : public GameEntity {
 public:
  static constexpr const char* kKind = "camera_test";
  void on_create() override;
  bool area(Rect&) const override { return false; }
};

// The view for a display of w x h pixels: 720 high and 720 * w / h wide, rounded; a narrower
// one is the narrowest width the screens fit and as tall as the aspect gives, rounded, two
// screens at most. A display that reports no size gets the 9:16 view.
struct ViewSize {
  double w, h;
};
ViewSize view_size_for(int w, int h);

}  // namespace ic
