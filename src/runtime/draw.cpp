// The drawing context: it records each drawing call into the frame's draw list.
#include "runtime/draw.h"

#include <algorithm>
#include <cmath>

#include "runtime/checked_int.h"
#include "runtime/draw_layout.h"
#include "runtime/sprite_bank.h"

namespace ic {

bool DrawSprite::operator==(const DrawSprite& o) const {
  auto file = [](const Sprite* s, int f) -> const std::string* {
    return s && f >= 0 && f < s->frames() ? &s->files[static_cast<size_t>(f)] : nullptr;
  };
  const std::string *a = file(sprite, frame), *b = file(o.sprite, o.frame);
  bool same_picture = sprite == o.sprite && (frame == o.frame || (a && b && *a == *b));
  return same_picture && x == o.x && y == o.y && xscale == o.xscale && yscale == o.yscale && angle == o.angle &&
         alpha == o.alpha;
}

void Draw::begin(DrawList* list, View view) {
  list_ = list;
  list_->view = view;
  list_->items.clear();
  list_->surround.clear();
  surround_ = false;
  font_ = Font::font1;
  colour_ = kWhite;
  alpha_ = 1;
  halign_ = HAlign::left;
  valign_ = VAlign::top;
}

namespace {
// How far past the view's edge an item must lie to be left out: the window's port rounds to
// whole pixels.
constexpr double kCullMargin = 4;
}  // namespace

bool Draw::off_view(const Rect& r) const {
  if (!culling_ || surround_) return false;
  const View& v = list_->view;
  // Written so that a rectangle that is not a number is kept: the renderer has its own say.
  return r.right < v.left() - kCullMargin || r.left > v.left() + v.w + kCullMargin ||
         r.bottom < v.top() - kCullMargin || r.top > v.top() + v.h + kCullMargin;
}

bool Draw::text_off_view(double x, double y, std::string_view s) const {
  if (!culling_ || surround_) return false;
  const int f = static_cast<int>(font_) - 1;
  const double size = f >= 0 && f < 4 ? font_sizes_[static_cast<size_t>(f)] * text_size_ : 0;
  if (size <= 0) return false;
  // Half a size more all round: the window's renderer reckons a text's box a line wider on
  // every side than its glyphs, and what it counts as touching the view stays in.
  Rect r = text_reach(x, y, s, halign_, valign_, size);
  const double more = size / 2;
  return off_view({r.left - more, r.top - more, r.right + more, r.bottom + more});
}

void Draw::text(double x, double y, std::string_view s, double fit) {
  if (!list_ || text_off_view(x, y, s)) return;
  DrawText t{x, y, std::string(s), font_, halign_, valign_, colour_, std::clamp(alpha_, 0.0, 1.0)};
  t.fit = fit;
  t.size = text_size_;
  out().push_back({kind_, std::move(t)});
}

void Draw::outlined_text(double x, double y, std::string_view s, Color outline, double fit) {
  if (!list_ || text_off_view(x, y, s)) return;
  DrawText t{x, y, std::string(s), font_, halign_, valign_, colour_, std::clamp(alpha_, 0.0, 1.0)};
  t.outlined = true;
  t.outline = outline;
  t.fit = fit;
  t.size = text_size_;
  out().push_back({kind_, std::move(t)});
}

void Draw::sprite(const Sprite* s, double frame, double x, double y, double xscale, double yscale, double angle,
                  double alpha) {
  if (!list_ || !s || s->frames() == 0) return;
  int n = s->frames();
  // The frame wraps; one that no int holds (not a number, or huge) shows the first.
  int f = std::isfinite(frame) ? to_int_or(std::fmod(std::floor(frame), n), 0) : 0;
  f = ((f % n) + n) % n;
  DrawSprite d{s, f, x, y, xscale, yscale, angle, std::clamp(alpha, 0.0, 1.0)};
  if (culling_ && !surround_ && reach_of(d, list_->view) == Reach::far) return;
  out().push_back({kind_, d});
}

void Draw::healthbar(double x1, double y1, double x2, double y2, double amount, Color back, Color mincol, Color maxcol,
                     bool show_back, bool show_border) {
  if (!list_ || off_view({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)})) return;
  out().push_back({kind_, DrawBar{x1, y1, x2, y2, std::clamp(amount, 0.0, 100.0), back, mincol, maxcol, show_back,
                                  show_border, std::clamp(alpha_, 0.0, 1.0)}});
}

}  // namespace ic
