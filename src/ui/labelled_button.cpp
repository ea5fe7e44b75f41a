// The labelled button's drawing.
#include "ui/labelled_button.h"

#include <cmath>

#include "runtime/sprite_bank.h"
#include "ui/palette.h"

namespace ic {

void draw_labelled_button(const Entity& e, Draw& d, const char* label, double frame, double alpha) {
  d.sprite(e.sprite(), frame, e.x, e.y, e.xscale, e.yscale, e.angle, alpha);
  d.set_alpha(alpha);
  d.set_font(Font::font1);
  d.set_colour(kBlack);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  // The word keeps to the button's face (three fifths of the sprite: a round one's ring stands
  // inside it), however large the text.
  const double face = e.sprite() ? e.sprite()->width * std::abs(e.xscale) * 0.6 : 0;
  d.text(e.x, e.y, label, face);
  d.set_alpha(1);
}

}  // namespace ic
