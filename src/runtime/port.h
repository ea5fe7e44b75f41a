// Where the game's picture sits on the display: the view, and the scale and letterbox
// offsets that turn world pixels into display pixels.
#pragma once
#include <algorithm>

#include "runtime/draw_list.h"

namespace ic {

// The view fitted into an output of out_w x out_h pixels, never stretched: one scale for both
// axes, centred, the rest black bars. A world point (wx, wy) lands at
// (ox + (wx - view.left()) * scale, oy + (wy - view.top()) * scale). The pointer's mapping and
// every renderer use this one fit, so a tap lands where the eye sees it.
struct Fit {
  double scale = 1, ox = 0, oy = 0;
  double x(double wx, const View& v) const { return ox + (wx - v.left()) * scale; }
  double y(double wy, const View& v) const { return oy + (wy - v.top()) * scale; }
};
inline Fit fit_view(const View& view, int out_w, int out_h) {
  double w = view.w > 0 ? view.w : 1, h = view.h > 0 ? view.h : 1;
  double dw = out_w > 0 ? out_w : w, dh = out_h > 0 ? out_h : h;
  Fit f;
  f.scale = std::min(dw / w, dh / h);
  f.ox = (dw - w * f.scale) / 2;
  f.oy = (dh - h * f.scale) / 2;
  return f;
}

// The whole output of out_w x out_h pixels as a view: the world that the port and the bars
// around it show together.
inline View output_view(const View& view, const Fit& f, int out_w, int out_h) {
  View o = view;
  o.w = out_w / f.scale;
  o.h = out_h / f.scale;
  o.x = view.left() - f.ox / f.scale + o.w / 2;
  o.y = view.top() - f.oy / f.scale + o.h / 2;
  return o;
}

struct Port {
  View view;
  double scale = 1, ox = 0, oy = 0;  // display pixels per world pixel; the picture's top-left on the display

  double world_x(double dx) const { return view.left() + (dx - ox) / scale; }
  double world_y(double dy) const { return view.top() + (dy - oy) / scale; }
};

}  // namespace ic
