// Outlined text: the outline drawn eight times around, then the text.
#include "ui/text_outline.h"

namespace ic {

void draw_text_outline(Draw& d, double x, double y, std::string_view text, Color outline, double fit) {
  d.outlined_text(x, y, text, outline, fit);
}

}  // namespace ic
