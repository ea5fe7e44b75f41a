// The view's frame: an edge piece against the screen, then a tiled pillar outward, out to the
// display's edge where the display is wider than the view; bands above and below when taller.
#include "scenery/view_frame.h"

#include <algorithm>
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
  const Sprite* edge = world().sprites().find("spr_view_frame");
  const Sprite* fill = world().sprites().find("spr_view_frame_fill");
  if (!edge || !fill || edge->width <= 0 || fill->width <= 0 || edge->height <= 0) return;
  Draw& d = draw();
  // Both sprites stand right of their origin, the top of the edge that faces the screen; the
  // left side mirrors them, and the bands above and below turn them a quarter.
  // A little taller than the view: a narrow sprite rasterised to whole pixels may come out a
  // few rows short, and the view clips what overhangs.
  double top = v.top() - 6, tall = (v.h + 12) / edge->height;
  auto pillars = [&](double strip) {
    for (int side : {-1, 1}) {
      double inner = v.x + side * screen::kWidth / 2;
      d.sprite(edge, 0, inner, top, side, tall);
      for (double at = edge->width; at < strip; at += fill->width)
        d.sprite(fill, 0, inner + side * at, top, side, tall);
    }
  };
  double strip = (v.w - screen::kWidth) / 2;
  if (strip > 0 && std::isfinite(strip)) pillars(strip);
  // The display reaches farther beside the view than the view itself when the window or page
  // took a wider shape after the start: the pillars go on into the bars there, where only the
  // surround is drawn.
  const Port port = world().port();
  const double shown = (world().platform().display.width / port.scale) / 2 - screen::kWidth / 2;
  if (shown > v.w / 2 - screen::kWidth / 2 + 0.5 && std::isfinite(shown)) {
    d.set_surround(true);
    pillars(shown);
    d.set_surround(false);
  }
  // A view taller than the screen (a display narrower than the screens are laid out for).
  double band = (v.h - screen::kHeight) / 2;
  if (!(band > 0) || !std::isfinite(band)) return;
  double long_enough = std::max(1.0, (std::min(v.w, screen::kWidth) + 12) / edge->height);
  for (int side : {-1, 1}) {
    // Turned a quarter up (above) or down (below), from the end where the turn puts its
    // length across the view.
    double inner = v.y + side * screen::kHeight / 2;
    double from = v.x + side * (std::min(v.w, screen::kWidth) / 2 + 6);
    double turn = side < 0 ? 90 : -90;
    d.sprite(edge, 0, from, inner, 1, long_enough, turn);
    for (double at = edge->width; at < band; at += fill->width)
      d.sprite(fill, 0, from, inner + side * at, 1, long_enough, turn);
  }
}

}  // namespace ic
