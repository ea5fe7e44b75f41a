// The recorded drawing on the page's canvas, letterboxed.
#include "runtime/web/page_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "runtime/draw_layout.h"
#include "runtime/web/page_js.h"

namespace ic {

namespace {

double opacity(double a) { return std::clamp(a, 0.0, 1.0); }

}  // namespace

PageCanvas::PageCanvas(const SpriteBank& sprites, const FontSet& fonts) : fonts_(fonts) {
  for (const auto& [name, s] : sprites.all())
    for (int f = 0; f < s.frames(); ++f) file_id(s, f);
  for (size_t i = 0; i < fonts_.size(); ++i) {
    const std::string& path = fonts_[i].path;
    std::string file = path.substr(path.find_last_of('/') + 1);
    page_add_font(static_cast<int>(i), file.c_str());
  }
}

bool PageCanvas::ready() const { return page_assets_ready() != 0; }

int PageCanvas::file_id(const Sprite& s, int frame) {
  const std::string& file = s.files[static_cast<size_t>(frame)];
  auto it = ids_.find(file);
  if (it != ids_.end()) return it->second;
  int id = static_cast<int>(ids_.size());
  ids_.emplace(file, id);
  page_add_sprite_file(id, file.c_str(), s.width, s.height);
  return id;
}

void PageCanvas::draw(const DrawList& frame, int out_w, int out_h) {
  const View& v = frame.view;
  Fit fit = fit_view(v, out_w, out_h);
  if (!all_finite({v.x, v.y, fit.scale, fit.ox, fit.oy})) {  // a broken view shows black
    page_begin(0, 0, 0, 0, 1);
    page_end();
    return;
  }
  double ox = std::round(fit.ox), oy = std::round(fit.oy);
  double pw = std::round(v.w * fit.scale), ph = std::round(v.h * fit.scale);
  page_begin(ox, oy, pw, ph, fit.scale);
  auto draw_items = [&](const std::vector<DrawItem>& items, const View& reach) {
    for (const DrawItem& item : items) {
      std::visit(
          [&](const auto& cmd) {
            using T = std::decay_t<decltype(cmd)>;
            if constexpr (std::is_same_v<T, DrawSprite>) sprite(cmd, v, reach, fit.scale, fit.ox, fit.oy);
            else if constexpr (std::is_same_v<T, DrawText>) text(cmd, v, fit.scale, fit.ox, fit.oy);
            else bar(cmd, v, fit.scale, fit.ox, fit.oy);
          },
          item.cmd);
    }
  };
  draw_items(frame.items, v);
  if (!frame.surround.empty() && (ox >= 1 || oy >= 1)) {
    page_surround(ox, oy, pw, ph);
    draw_items(frame.surround, output_view(v, fit, out_w, out_h));
  }
  page_end();
}

void PageCanvas::sprite(const DrawSprite& d, const View& v, const View& on, double k, double ox, double oy) {
  const Sprite* sp = d.sprite;
  if (!sp || d.frame < 0 || d.frame >= sp->frames() || d.alpha <= 0) return;
  if (!all_finite({d.x, d.y, d.xscale, d.yscale, d.angle}) || d.xscale == 0 || d.yscale == 0) return;
  // Off what is drawn (`on`: the view, or the whole canvas for the surround), not drawn: a circle around the origin
  // that holds the sprite at any angle.
  double reach = std::hypot(std::max(sp->xorig, sp->width - sp->xorig) * std::fabs(d.xscale),
                            std::max(sp->yorig, sp->height - sp->yorig) * std::fabs(d.yscale));
  const View& r = on;
  if (d.x + reach < r.left() || d.x - reach > r.left() + r.w || d.y + reach < r.top() || d.y - reach > r.top() + r.h)
    return;
  page_sprite(file_id(*sp, d.frame), ox + (d.x - v.left()) * k, oy + (d.y - v.top()) * k, sp->xorig, sp->yorig,
              d.xscale, d.yscale, d.angle, opacity(d.alpha));
}

void PageCanvas::text(const DrawText& d, const View& v, double k, double ox, double oy) {
  int i = static_cast<int>(d.font) - 1;
  if (i < 0 || i >= static_cast<int>(fonts_.size()) || fonts_[static_cast<size_t>(i)].size <= 0) return;
  if (d.alpha <= 0 || d.text.empty() || !all_finite({d.x, d.y})) return;
  int h = d.halign == HAlign::left ? 0 : d.halign == HAlign::center ? 1 : 2;
  int vv = d.valign == VAlign::top ? 0 : d.valign == VAlign::middle ? 1 : 2;
  // An outline is one world pixel wide, as in the window.
  double ring = d.outlined ? std::max(1.0, std::round(k)) : 0;
  // The player's larger text shrinks to fit down to the share of the normal size a normal
  // text would, no further.
  const double normal = fonts_[static_cast<size_t>(i)].size * k;
  const double size = d.size > 0 && std::isfinite(d.size) ? normal * d.size : normal;
  page_text(d.text.data(), static_cast<int>(d.text.size()), i, size, std::round(ox + (d.x - v.left()) * k),
            oy + (d.y - v.top()) * k, h, vv, d.color.r, d.color.g, d.color.b, opacity(d.alpha), ring, d.outline.r,
            d.outline.g, d.outline.b, d.fit > 0 ? d.fit * k : 0, std::min(size, normal * kSmallestFitShare));
}

void PageCanvas::bar(const DrawBar& d, const View& v, double k, double ox, double oy) {
  const double a = opacity(d.alpha);
  bar_rects(d, [&](double x1, double y1, double x2, double y2, Color c) {
    if (x2 <= x1 || y2 <= y1) return;
    page_rect(ox + (x1 - v.left()) * k, oy + (y1 - v.top()) * k, (x2 - x1) * k, (y2 - y1) * k, c.r, c.g, c.b, a);
  });
}

}  // namespace ic
