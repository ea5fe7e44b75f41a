// `camera_test` (the kind keeps its name; the file says what it does): fits the view to the
// display once per start.
#include "navigation/view_setup.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace ic {

double view_width_for(int w, int h) {
  if (w <= 0 || h <= 0) return 405;
  return std::max(1.0, std::round(720.0 * w / h));
}

// The port and the drawing surface follow the view's size: the front ends draw the view at
// one surface pixel per world pixel and scale the surface to the display.
void CameraTest::on_create() {
  visible = false;
  const Display& d = world().platform().display;
  View& v = world().view();
  v.h = 720;
  v.w = view_width_for(d.width, d.height);
}

}  // namespace ic
