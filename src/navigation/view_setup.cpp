// `camera_test` (the kind keeps its name; the file says what it does): fits the view to the
// display once per start.
#include "navigation/view_setup.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "ui/screen_frame.h"

namespace ic {

ViewSize view_size_for(int w, int h) {
  if (w <= 0 || h <= 0) return {405, 720};
  double width = std::max(1.0, std::round(720.0 * w / h));
  if (width >= screen::kMinViewWidth) return {width, 720};
  // Narrower than the narrowest view the screens are laid out for: as wide as that, and
  // taller by the display's aspect, up to two screens.
  double height = std::min(screen::kMaxViewHeight, std::round(screen::kMinViewWidth * h / w));
  return {screen::kMinViewWidth, height};
}

// The port and the drawing surface follow the view's size: the front ends draw the view at
// one surface pixel per world pixel and scale the surface to the display.
void ViewSetup::on_create() {
  visible = false;
  const Display& d = world().platform().display;
  View& v = world().view();
  ViewSize size = view_size_for(d.width, d.height);
  v.w = size.w;
  v.h = size.h;
}

}  // namespace ic
