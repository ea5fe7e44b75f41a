// Outlined text: the outline drawn eight times around, then the text.
#include "ui/text_outline.h"

namespace ic {

void draw_text_outline(Draw& d, double x, double y, std::string_view text, Color outline) {
  d.outlined_text(x, y, text, outline);
}

}  // namespace ic
