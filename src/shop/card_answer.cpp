// The shop's answers to a purchase and a refusal, floating over the card.
#include "shop/card_answer.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"
#include "runtime/world.h"
#include "ui/depths.h"
#include "ui/text_outline.h"

namespace ic {

void CardAnswer::on_create() {
  anim_speed = 0;
  depth = depth::kFloatingText;
  set_timer(0, kLife);
}

// Screen y grows downwards, so the larger value is the lower place: with `top` 300, an answer at
// 280 moves to 300 and one at 340 stays.
CardAnswer& CardAnswer::under(double top) {
  ceiling_ = top;
  y = std::max(y, top);
  return *this;
}

void CardAnswer::paid(double cost, const std::string& text, Color colour) {
  amount = cost;
  refusal = false;
  text_ = "\xE2\x88\x92" + text;  // a true minus sign
  colour_ = colour;
  // With reduce motion on, `speed` is not set here, and at zero the ceiling test in `on_step` is
  // skipped too.
  if (!state().settings.reduce_motion) {
    speed = 1.5;
    direction = 90;
  }
}

void CardAnswer::missing(double short_by, const std::string& text) {
  amount = short_by;
  refusal = true;
  text_ = "need " + text + " more";
  colour_ = kRefusalRed;
}

void CardAnswer::on_timer(int) { destroy(); }

void CardAnswer::on_step() {
  ++age_;
  if (speed > 0 && y - speed < ceiling_) {  // it would rise past the ceiling this frame
    y = ceiling_;
    speed = 0;
  }
  // Opaque until age 45, then fading over the last 15 frames: at age 50 alpha is 10 / 15, about
  // 0.67.
  alpha = age_ < kLife - 15 ? 1.0 : std::max(0.0, (kLife - age_) / 15.0);
}

void CardAnswer::on_draw() const {
  Draw& d = draw();
  d.set_alpha(alpha);
  d.set_font(refusal ? Font::font2 : Font::font4);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(colour_);
  draw_text_outline(d, x, y, text_);
  d.set_alpha(1);
}

double amount_missing(double price, double money) {
  const double gap = price - money;
  // Rounding up keeps a fraction from being understated: price 250 less 65.5 leaves 184.5, shown
  // as 185. An infinite or NaN gap gives 0.
  return std::isfinite(gap) && gap > 0 ? std::ceil(gap) : 0;
}

}  // namespace ic
