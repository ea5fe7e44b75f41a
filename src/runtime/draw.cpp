/*
 * Records drawing commands in the frame's list instead of painting. Text and bars copy the current
 * settings as they are added, so later changes affect only later commands. Until begin supplies a
 * list, drawing calls do nothing.
 */
#include "runtime/draw.h"

#include <algorithm>
#include <cmath>

#include "runtime/sprite_bank.h"

namespace ic {

void Draw::begin(DrawList* list, View view) {
  list_ = list;
  // The list must not be null here, and it has to outlive the drawing calls that append to it.
  list_->view = view;
  list_->items.clear();
  font_ = Font::font1;
  colour_ = kWhite;
  alpha_ = 1;
  halign_ = HAlign::left;
  valign_ = VAlign::top;
}

void Draw::text(double x, double y, std::string_view s) {
  if (!list_) return;
  DrawText t{x, y, std::string(s), font_, halign_, valign_, colour_, std::clamp(alpha_, 0.0, 1.0)};
  list_->items.push_back({kind_, std::move(t)});
}

void Draw::sprite(const Sprite* s, double frame, double x, double y, double xscale, double yscale, double angle,
                  double alpha) {
  // A sprite without frames must stop here, since the wrap below divides by the frame count.
  if (!list_ || !s || s->frames() == 0) return;
  int n = s->frames();
  int f = static_cast<int>(std::floor(frame));
  // The second modulo brings negative frames into range: with four frames, -1.5 floors to -2 and
  // becomes 2.
  f = ((f % n) + n) % n;
  list_->items.push_back({kind_, DrawSprite{s, f, x, y, xscale, yscale, angle, std::clamp(alpha, 0.0, 1.0)}});
}

void Draw::healthbar(double x1, double y1, double x2, double y2, double amount, Color back, Color mincol,
                     Color maxcol, bool show_back, bool show_border) {
  if (!list_) return;
  list_->items.push_back(
      {kind_, DrawBar{x1, y1, x2, y2, std::clamp(amount, 0.0, 100.0), back, mincol, maxcol, show_back, show_border,
                      std::clamp(alpha_, 0.0, 1.0)}});
}

}  // namespace ic
