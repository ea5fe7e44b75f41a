// Text with a one-pixel outline, for the floating gain texts.
#pragma once
#include <string_view>

#include "runtime/draw.h"

namespace ic {

// Draws `text` at the eight one-pixel offsets in `outline`, then at (x, y) in the colour that
// was current, which it leaves current. Font, alignment and opacity apply to all nine.
void draw_text_outline(Draw& d, double x, double y, std::string_view text, Color outline = kBlack);

}  // namespace ic
