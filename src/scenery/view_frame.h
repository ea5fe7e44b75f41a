// The frame fixed to the view: wherever the view is wider than a screen (tablets, a 9:16
// display's half pixels, the shake), it covers the strips beside the middle screen width, and
// where it is taller (a display narrower than 9:19.5), the bands above and below, so no
// neighbouring screen shows. It is drawn over everything; the world keeps presses on the
// strips from every entity.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class ViewFrame : public GameEntity {
 public:
  static constexpr const char* kKind = "view_frame";
  void on_create() override;
  bool area(Rect&) const override { return false; }
  void on_draw() const override;
};

}  // namespace ic
