// Where the game's picture sits on the display: the view, and the scale and letterbox
// offsets that turn world pixels into display pixels.
#pragma once
#include "runtime/draw_list.h"

namespace ic {

struct Port {
  View view;
  double scale = 1, ox = 0, oy = 0;  // display pixels per world pixel; the picture's top-left on the display

  double world_x(double dx) const { return view.left() + (dx - ox) / scale; }
  double world_y(double dy) const { return view.top() + (dy - oy) / scale; }
};

}  // namespace ic
