// Text with a one-pixel outline, for the floating gain texts.
#pragma once
#include <string_view>

#include "runtime/draw.h"

namespace ic {

// Draws `text` at (x, y) in the current colour, ringed one pixel wide in `outline`. Font,
// alignment and opacity apply to both; the two fade together as one piece.
void draw_text_outline(Draw& d, double x, double y, std::string_view text, Color outline = kBlack, double fit = 0);

}  // namespace ic
