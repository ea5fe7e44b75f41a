// The labelled button's drawing.
#include "ui/labelled_button.h"

#include "ui/palette.h"

namespace ic {

void draw_labelled_button(const Entity& e, Draw& d, const char* label, double frame, double alpha) {
  d.sprite(e.sprite(), frame, e.x, e.y, e.xscale, e.yscale, e.angle, alpha);
  d.set_alpha(alpha);
  d.set_font(Font::font1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(e.x, e.y, label);
  d.set_alpha(1);
}

}  // namespace ic
