// The recorded drawing on the page's canvas, letterboxed; only a changed frame is drawn, only
// what it has on the view, and only the part that changed where that is small.
#include "runtime/web/page_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "runtime/draw_layout.h"
#include "runtime/web/page_js.h"

namespace ic {

namespace {

double opacity(double a) { return std::clamp(a, 0.0, 1.0); }

bool meets(const Rect& e, const View& on) {
  return e.right > on.left() && e.left < on.left() + on.w && e.bottom > on.top() && e.top < on.top() + on.h;
}

template <class F>
void each_item(const std::vector<DrawItem>& items, F&& f) {
  for (const DrawItem& item : items) std::visit(f, item.cmd);
}

// The size a text is drawn in, as a share of its font's own.
double text_share(const DrawText& d) { return d.size > 0 && std::isfinite(d.size) ? d.size : 1; }

bool drawable(const DrawSprite& d) {
  const Sprite* sp = d.sprite;
  if (!sp || d.frame < 0 || d.frame >= sp->frames() || d.alpha <= 0) return false;
  return all_finite({d.x, d.y, d.xscale, d.yscale, d.angle}) && d.xscale != 0 && d.yscale != 0;
}

}  // namespace

PageCanvas::PageCanvas(const SpriteBank& sprites, const FontSet& fonts) : fonts_(fonts) {
  std::unordered_map<std::string, int> ids;
  for (const auto& [name, s] : sprites.all()) {
    Files& f = files_[&s];
    for (int k = 0; k < s.frames(); ++k) {
      const std::string& file = s.files[static_cast<size_t>(k)];
      auto [it, fresh] = ids.emplace(file, static_cast<int>(ids.size()));
      if (fresh) page_add_sprite_file(it->second, file.c_str(), s.width, s.height);
      f.by_frame.push_back(it->second);
      if (std::find(f.distinct.begin(), f.distinct.end(), it->second) == f.distinct.end())
        f.distinct.push_back(it->second);
    }
  }
  for (size_t i = 0; i < fonts_.size(); ++i) {
    const std::string& path = fonts_[i].path;
    std::string file = path.substr(path.find_last_of('/') + 1);
    page_add_font(static_cast<int>(i), file.c_str());
  }
}

bool PageCanvas::ready() const { return page_assets_ready() != 0; }

const PageCanvas::Files* PageCanvas::files_of(const Sprite* s) const {
  auto it = files_.find(s);
  return it == files_.end() ? nullptr : &it->second;
}

bool PageCanvas::seen(const DrawItem& item, const View& on) const {
  return std::visit(
      [&](const auto& d) {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, DrawSprite>) {
          return drawable(d) && reach_of(d, on) == Reach::on;
        } else if constexpr (std::is_same_v<T, DrawText>) {
          int i = static_cast<int>(d.font) - 1;
          if (i < 0 || i >= static_cast<int>(fonts_.size()) || fonts_[static_cast<size_t>(i)].size <= 0) return false;
          if (d.alpha <= 0 || d.text.empty() || !all_finite({d.x, d.y})) return false;
          return meets(text_reach(d, fonts_[static_cast<size_t>(i)].size * text_share(d)), on);
        } else {
          bool any = false;
          bar_rects(d, [&](double x1, double y1, double x2, double y2, Color) {
            any = any || (x2 > x1 && y2 > y1 && meets(Rect{x1, y1, x2, y2}, on));
          });
          return any;
        }
      },
      item.cmd);
}

// What of the frame is seen: what lies on the view, and of the surround what lies on the canvas.
void PageCanvas::seen_part(const DrawList& frame, const View& outside, DrawList& out) const {
  out.view = frame.view;
  out.items.clear();
  out.surround.clear();
  for (const DrawItem& item : frame.items)
    if (seen(item, frame.view)) out.items.push_back(item);
  for (const DrawItem& item : frame.surround)
    if (seen(item, outside)) out.surround.push_back(item);
}

namespace {

// The same item, placed within `eps` world pixels of the other.
bool same_item(const DrawItem& a, const DrawItem& b, double eps) {
  if (a.kind != b.kind || a.cmd.index() != b.cmd.index()) return false;
  auto near = [eps](double p, double q) { return std::fabs(p - q) < eps; };
  if (const auto* s = std::get_if<DrawSprite>(&a.cmd)) {
    DrawSprite t = std::get<DrawSprite>(b.cmd);
    if (!near(s->x, t.x) || !near(s->y, t.y)) return false;
    t.x = s->x, t.y = s->y;
    return *s == t;
  }
  if (const auto* s = std::get_if<DrawBar>(&a.cmd)) {
    DrawBar t = std::get<DrawBar>(b.cmd);
    if (!near(s->x1, t.x1) || !near(s->y1, t.y1) || !near(s->x2, t.x2) || !near(s->y2, t.y2)) return false;
    t.x1 = s->x1, t.y1 = s->y1, t.x2 = s->x2, t.y2 = s->y2;
    return *s == t;
  }
  const auto &s = std::get<DrawText>(a.cmd), &t = std::get<DrawText>(b.cmd);
  return near(s.x, t.x) && near(s.y, t.y) && s.text == t.text && s.font == t.font && s.halign == t.halign &&
         s.valign == t.valign && s.color == t.color && s.alpha == t.alpha && s.outlined == t.outlined &&
         s.outline == t.outline && s.fit == t.fit && s.size == t.size;
}

bool same_items(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b, double eps) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!same_item(a[i], b[i], eps)) return false;
  return true;
}

}  // namespace

// The same picture on the canvas: the same items seen, each, and the view, within a hundredth
// of a canvas pixel of where they were (a camera closing in on its goal creeps on for a long
// while, and what is drawn on the view creeps with it).
bool PageCanvas::same_picture(const Fit& fit, int out_w, int out_h) const {
  const View &a = next_.view, &b = shown_.view;
  const double eps = 0.01 / fit.scale;
  return painted_ && out_w == shown_w_ && out_h == shown_h_ && a.w == b.w && a.h == b.h &&
         std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && same_items(next_.items, shown_.items, eps) &&
         same_items(next_.surround, shown_.surround, eps);
}

void PageCanvas::draw(const DrawList& frame, int out_w, int out_h) {
  const View& v = frame.view;
  Fit fit = fit_view(v, out_w, out_h);
  if (!all_finite({v.x, v.y, fit.scale, fit.ox, fit.oy})) {  // a broken view shows black
    page_begin(0, 0, 0, 0, 1);
    page_end();
    painted_ = false;
    return;
  }
  const View outside = output_view(v, fit, out_w, out_h);
  seen_part(frame, outside, next_);
  // The canvas shows this picture already, and nothing it was drawn from has changed since.
  if (!page_stale() && same_picture(fit, out_w, out_h)) return;
  if (!want(frame, outside)) {
    double now = emscripten_get_now();
    if (waiting_since_ < 0) waiting_since_ = now;
    if (!painted_ || now - waiting_since_ < kWaitMs) return;
  }
  waiting_since_ = -1;
  Rect part;
  if (!page_stale() && changed_part(fit, out_w, out_h, part)) paint_part(next_, part, out_w, out_h);
  else paint(next_, out_w, out_h);
  painted_ = true;
  std::swap(shown_, next_);
  shown_w_ = out_w, shown_h_ = out_h;
}

Rect PageCanvas::extent(const DrawItem& item) const {
  Rect none{0, 0, 0, 0};
  return std::visit(
      [&](const auto& d) {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, DrawSprite>) {
          return drawable(d) ? sprite_extent(d) : none;
        } else if constexpr (std::is_same_v<T, DrawText>) {
          const int i = static_cast<int>(d.font) - 1;
          if (i < 0 || i >= static_cast<int>(fonts_.size()) || !all_finite({d.x, d.y})) return none;
          return text_reach(d, fonts_[static_cast<size_t>(i)].size * text_share(d));
        } else {
          Rect r = none;
          bool any = false;
          bar_rects(d, [&](double x1, double y1, double x2, double y2, Color) {
            if (x2 <= x1 || y2 <= y1) return;
            r = any ? Rect{std::min(r.left, x1), std::min(r.top, y1), std::max(r.right, x2), std::max(r.bottom, y2)}
                    : Rect{x1, y1, x2, y2};
            any = true;
          });
          return r;
        }
      },
      item.cmd);
}

bool PageCanvas::changed_part(const Fit& fit, int out_w, int out_h, Rect& part) const {
  const View &a = next_.view, &b = shown_.view;
  const double eps = 0.01 / fit.scale;
  if (!painted_ || out_w != shown_w_ || out_h != shown_h_ || a.w != b.w || a.h != b.h ||
      std::fabs(a.x - b.x) >= eps || std::fabs(a.y - b.y) >= eps || next_.items.size() != shown_.items.size() ||
      !same_items(next_.surround, shown_.surround, eps))
    return false;
  bool any = false;
  auto grow = [&](const Rect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    part = any ? Rect{std::min(part.left, r.left), std::min(part.top, r.top), std::max(part.right, r.right),
                      std::max(part.bottom, r.bottom)}
               : r;
    any = true;
  };
  for (size_t i = 0; i < next_.items.size(); ++i) {
    if (same_item(next_.items[i], shown_.items[i], eps)) continue;
    grow(extent(next_.items[i]));
    grow(extent(shown_.items[i]));
  }
  if (!any || !all_finite({part.left, part.top, part.right, part.bottom})) return false;
  return (part.right - part.left) * (part.bottom - part.top) < kPartShare * a.w * a.h;
}

// The part, widened to whole canvas pixels and two more for antialiasing, is cleared and every
// item that can reach it drawn again in order, inside it: there it draws exactly what the whole
// picture would. The sprites left as they are stay in use.
void PageCanvas::paint_part(const DrawList& frame, const Rect& part, int out_w, int out_h) {
  const View& v = frame.view;
  Fit fit = fit_view(v, out_w, out_h);
  const double k = fit.scale;
  const double ox = std::round(fit.ox), oy = std::round(fit.oy);
  const double pw = std::round(v.w * k), ph = std::round(v.h * k);
  const double x1 = std::max(ox, std::floor(fit.ox + (part.left - v.left()) * k) - 2);
  const double y1 = std::max(oy, std::floor(fit.oy + (part.top - v.top()) * k) - 2);
  const double x2 = std::min(ox + pw, std::ceil(fit.ox + (part.right - v.left()) * k) + 2);
  const double y2 = std::min(oy + ph, std::ceil(fit.oy + (part.bottom - v.top()) * k) + 2);
  // The clip in world pixels, a canvas pixel wider again for the rounding of where sprites land.
  const Rect clip{v.left() + (x1 - 1 - fit.ox) / k, v.top() + (y1 - 1 - fit.oy) / k,
                  v.left() + (x2 + 1 - fit.ox) / k, v.top() + (y2 + 1 - fit.oy) / k};
  page_begin_part(x1, y1, std::max(0.0, x2 - x1), std::max(0.0, y2 - y1));
  for (const DrawItem& item : frame.items) {
    const Rect e = extent(item);
    const bool reaches = e.right > clip.left && e.left < clip.right && e.bottom > clip.top && e.top < clip.bottom;
    std::visit(
        [&](const auto& cmd) {
          using T = std::decay_t<decltype(cmd)>;
          if constexpr (std::is_same_v<T, DrawSprite>) {
            if (reaches) sprite(cmd, v, v, k, fit.ox, fit.oy);
            else if (const Files* f = files_of(cmd.sprite)) page_sprite_shown(f->by_frame[static_cast<size_t>(cmd.frame)]);
          } else if constexpr (std::is_same_v<T, DrawText>) {
            if (reaches) text(cmd, v, k, fit.ox, fit.oy);
          } else {
            if (reaches) bar(cmd, v, v, k, fit.ox, fit.oy);
          }
        },
        item.cmd);
  }
  page_end();
}

bool PageCanvas::want(const DrawList& frame, const View& outside) {
  page_want_begin();
  bool all_in = true;
  auto ask = [&](const View& on) {
    return [&, on](const auto& cmd) {
      using T = std::decay_t<decltype(cmd)>;
      if constexpr (std::is_same_v<T, DrawSprite>) {
        if (!drawable(cmd)) return;
        Reach r = reach_of(cmd, on);
        const Files* f = files_of(cmd.sprite);
        if (r == Reach::far || !f) return;
        // Every frame of a sprite that can be seen soon, so that its animation never waits.
        for (int id : f->distinct) page_want(id, r == Reach::near);
        if (r == Reach::on && !page_want(f->by_frame[static_cast<size_t>(cmd.frame)], 0)) all_in = false;
      }
    };
  };
  each_item(frame.items, ask(frame.view));
  if (!frame.surround.empty()) each_item(frame.surround, ask(outside));
  return all_in;
}

void PageCanvas::paint(const DrawList& frame, int out_w, int out_h) {
  const View& v = frame.view;
  Fit fit = fit_view(v, out_w, out_h);
  double ox = std::round(fit.ox), oy = std::round(fit.oy);
  double pw = std::round(v.w * fit.scale), ph = std::round(v.h * fit.scale);
  page_begin(ox, oy, pw, ph, fit.scale);
  auto draw_items = [&](const std::vector<DrawItem>& items, const View& on) {
    each_item(items, [&](const auto& cmd) {
      using T = std::decay_t<decltype(cmd)>;
      if constexpr (std::is_same_v<T, DrawSprite>) sprite(cmd, v, on, fit.scale, fit.ox, fit.oy);
      else if constexpr (std::is_same_v<T, DrawText>) text(cmd, v, fit.scale, fit.ox, fit.oy);
      else bar(cmd, v, on, fit.scale, fit.ox, fit.oy);
    });
  };
  draw_items(frame.items, v);
  if (!frame.surround.empty() && (ox >= 1 || oy >= 1)) {
    page_surround(ox, oy, pw, ph);
    draw_items(frame.surround, output_view(v, fit, out_w, out_h));
  }
  page_end();
}

// Each draws an item that is seen (see seen()); `on` is what a bar is drawn on, the view or
// the whole canvas for the surround.
void PageCanvas::sprite(const DrawSprite& d, const View& v, const View& on, double k, double ox, double oy) {
  const Files* f = files_of(d.sprite);
  if (!f) return;
  const Sprite* sp = d.sprite;
  // A sprite that shows only a sliver (the screen next door at the edge of the view) is drawn
  // from its image: a raster of all of it would hold a whole screen's pixels for a strip. So
  // is a sprite of several frames (the TV, the arm): a raster of each frame would be held
  // for a picture that shows one, and a new frame redraws the picture anyway.
  const Rect e = sprite_extent(d);
  const double seen_w = std::min(e.right, on.left() + on.w) - std::max(e.left, on.left());
  const double seen_h = std::min(e.bottom, on.top() + on.h) - std::max(e.top, on.top());
  const bool sliver = seen_w * seen_h < kSliver * (e.right - e.left) * (e.bottom - e.top);
  const bool raster = !sliver && sp->frames() == 1;
  page_sprite(f->by_frame[static_cast<size_t>(d.frame)], ox + (d.x - v.left()) * k, oy + (d.y - v.top()) * k,
              sp->xorig, sp->yorig, d.xscale, d.yscale, d.angle, opacity(d.alpha), raster ? 1 : 0);
}

void PageCanvas::text(const DrawText& d, const View& v, double k, double ox, double oy) {
  const int i = static_cast<int>(d.font) - 1;
  int h = d.halign == HAlign::left ? 0 : d.halign == HAlign::center ? 1 : 2;
  int vv = d.valign == VAlign::top ? 0 : d.valign == VAlign::middle ? 1 : 2;
  // An outline is one world pixel wide, as in the window.
  double ring = d.outlined ? std::max(1.0, std::round(k)) : 0;
  // The player's larger text shrinks to fit down to the share of the normal size a normal
  // text would, no further.
  const double normal = fonts_[static_cast<size_t>(i)].size * k, size = normal * text_share(d);
  page_text(d.text.data(), static_cast<int>(d.text.size()), i, size, std::round(ox + (d.x - v.left()) * k),
            oy + (d.y - v.top()) * k, h, vv, d.color.r, d.color.g, d.color.b, opacity(d.alpha), ring, d.outline.r,
            d.outline.g, d.outline.b, d.fit > 0 ? d.fit * k : 0, std::min(size, normal * kSmallestFitShare));
}

void PageCanvas::bar(const DrawBar& d, const View& v, const View& on, double k, double ox, double oy) {
  const double a = opacity(d.alpha);
  bar_rects(d, [&](double x1, double y1, double x2, double y2, Color c) {
    if (x2 <= x1 || y2 <= y1 || !meets(Rect{x1, y1, x2, y2}, on)) return;
    page_rect(ox + (x1 - v.left()) * k, oy + (y1 - v.top()) * k, (x2 - x1) * k, (y2 - y1) * k, c.r, c.g, c.b, a);
  });
}

}  // namespace ic
