// The view's side frame: an edge piece against the screen, then a tiled pillar outward.
#include "scenery/view_frame.h"

#include <cmath>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/screen_frame.h"

namespace ic {

void ViewFrame::on_create() {
  depth = depth::kViewFrame;
  anim_speed = 0;
}

void ViewFrame::on_draw() const {
  const View& v = world().view();
  double strip = (v.w - screen::kWidth) / 2;
  if (!(strip > 0) || !std::isfinite(strip)) return;
  const Sprite* edge = world().sprites().find("spr_view_frame");
  const Sprite* fill = world().sprites().find("spr_view_frame_fill");
  if (!edge || !fill || edge->width <= 0 || fill->width <= 0) return;
  Draw& d = draw();
  // A little taller than the view: a narrow sprite rasterised to whole pixels may come out a
  // few rows short, and the view clips what overhangs.
  double top = v.top() - 6, tall = (v.h + 12) / edge->height;
  // Both sprites stand right of their origin, the top of the edge that faces the screen; the
  // left side mirrors them.
  for (int side : {-1, 1}) {
    double inner = v.x + side * screen::kWidth / 2;
    d.sprite(edge, 0, inner, top, side, tall);
    for (double at = edge->width; at < strip; at += fill->width)
      d.sprite(fill, 0, inner + side * at, top, side, tall);
  }
}

}  // namespace ic
