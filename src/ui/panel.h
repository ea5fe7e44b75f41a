// Flat panels for the game's cards drawn in code: a filled rectangle, and one ringed by an edge.
#pragma once
#include "runtime/draw.h"

namespace ic {

inline void fill_rect(Draw& d, double x1, double y1, double x2, double y2, Color c) {
  d.healthbar(x1, y1, x2, y2, 100, c, c, c, false, false);
}

// The panel (x1, y1)–(x2, y2) in `fill`, with an edge `edge_width` wide around it in `edge`.
inline void edged_panel(Draw& d, double x1, double y1, double x2, double y2, Color fill, Color edge,
                        double edge_width) {
  fill_rect(d, x1 - edge_width, y1 - edge_width, x2 + edge_width, y2 + edge_width, edge);
  fill_rect(d, x1, y1, x2, y2, fill);
}

}  // namespace ic
