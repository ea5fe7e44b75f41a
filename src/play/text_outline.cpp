/*
 * Builds the outline from plain text calls, queuing the eight offset copies first so that the
 * centre copy lands on top.
 */
#include "play/text_outline.h"

namespace ic {

void draw_text_outline(Draw& d, double x, double y, std::string_view text, Color outline) {
  Color was = d.colour();
  d.set_colour(outline);
  static constexpr int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (const auto& o : kOffsets) d.text(x + o[0], y + o[1], text);
  d.set_colour(was);
  d.text(x, y, text);
}

}  // namespace ic
