// The renderer: a recorded frame drawn letterboxed, sprites and glyphs from their caches.
#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sprite_bank.h"

namespace ic {

namespace {

Uint8 alpha_byte(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Whole pixels, so that a texture made at the output scale is copied, not scaled.
void snap(SDL_FRect& r) {
  r.x = std::round(r.x);
  r.y = std::round(r.y);
  r.w = std::round(r.w);
  r.h = std::round(r.h);
}

// An outline's ring: the face's glyphs drawn once at each of these steps around it.
constexpr int kRing[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The pixel format opaque sprites are kept in for copies at their own size: a software
// renderer's output's (its window's, or the one given for a surface), if it has 4 bytes a pixel.
Uint32 plain_copy_format(SDL_Renderer* r, Uint32 given) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return SDL_PIXELFORMAT_UNKNOWN;
  Uint32 f = given;
  if (f == SDL_PIXELFORMAT_UNKNOWN)
    if (SDL_Window* w = SDL_RenderGetWindow(r)) f = SDL_GetWindowPixelFormat(w);
  const bool plain = SDL_BYTESPERPIXEL(f) == 4 && !SDL_ISPIXELFORMAT_INDEXED(f) && !SDL_ISPIXELFORMAT_FOURCC(f);
  return plain ? f : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r, FontSet fonts, Uint32 output_format)
    : r_(r), font_files_(std::move(fonts)), sprites_(r, plain_copy_format(r, output_format)), scaled_(r) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // SDL_ttf counts its users: this reference is ours until the destructor.
  ttf_ = TTF_Init() == 0;
  SDL_RendererInfo info;
  exact_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  flush_fonts();
  if (ttf_) TTF_Quit();
}

void Renderer::flush() {
  scaled_.clear();
  sprites_.reset(s_);
  flush_fonts();
}

void Renderer::flush_fonts() {
  forget_composed();
  layouts_.clear();
  for (auto& [key, f] : faces_) {
    for (auto& [cp, g] : f.glyphs)
      if (g.tex) SDL_DestroyTexture(g.tex);
    if (f.font) TTF_CloseFont(f.font);
  }
  faces_.clear();
}

void Renderer::choose_supersample(double scale) {
  constexpr int kSettleFrames = 30;
  double want = exact_ ? std::clamp(scale, 0.25, 3.0) : supersample_for(scale);
  if (want == s_) {
    settled_ = 0;
    sprites_.resize(s_);  // back to the size it has: one being made is not wanted
    return;
  }
  if (exact_ && s_ != 0) {
    if (want != pending_) {
      pending_ = want;
      settled_ = 0;
    }
    if (++settled_ < kSettleFrames) return;
  }
  settled_ = 0;
  if (sprites_.has_helper() && s_ != 0) {
    sprites_.resize(want);
    return;
  }
  // Everything rasterised so far is at the wrong size.
  s_ = want;
  flush();
}

bool Renderer::wanted_on_view(const DrawSprite& d, const View& v) {
  Reach where = reach_of(d, v);
  if (where == Reach::far) return false;
  const Sprite& sp = *d.sprite;
  sprites_.want(sp.files[static_cast<size_t>(d.frame)], sp.width, sp.height, where == Reach::on);
  return where == Reach::on;
}

Renderer::FontFace* Renderer::face(int f, int pt) {
  if (f < 1 || f > 4 || !ttf_) return nullptr;
  FontFace& ff = faces_[{f, pt}];
  if (!ff.tried) {
    ff.tried = true;
    ff.size = pt;
    const FontSpec& face_file = font_files_[static_cast<size_t>(f - 1)];
    if (!face_file.path.empty()) ff.font = TTF_OpenFont(face_file.path.c_str(), pt);
    if (ff.font) {
      ff.line_skip = TTF_FontLineSkip(ff.font);
      ff.ascent = TTF_FontAscent(ff.font);
    }
  }
  return ff.font ? &ff : nullptr;
}

Renderer::FontFace* Renderer::face_for(const DrawText& d, TextLayout& lay) {
  const int f = static_cast<int>(d.font);
  if (f < 1 || f > 4) return nullptr;
  // Laid out once while the raster size stays: the same texts come back frame after frame.
  std::string key;
  key.reserve(d.text.size() + 24);
  auto put = [&key](auto v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(f), put(d.fit), put(d.halign), put(d.valign);
  key += d.text;
  if (auto it = layouts_.find(key); it != layouts_.end()) {
    lay = it->second.lay;
    return it->second.face;
  }
  FontFace* ff = lay_out(d, lay);
  if (layouts_.size() >= kLayouts) layouts_.clear();
  layouts_.emplace(std::move(key), Laid{ff, lay});
  return ff;
}

Renderer::FontFace* Renderer::lay_out(const DrawText& d, TextLayout& lay) {
  const int f = static_cast<int>(d.font);
  auto laid_out = [&](FontFace& ff) {
    GlyphMetrics m;
    m.advance = [&](char32_t cp) { return glyph(ff, cp).advance; };
    m.kerning = [&](char32_t a, char32_t b) {
      return static_cast<double>(TTF_GetFontKerningSizeGlyphs32(ff.font, a, b));
    };
    return layout_text(d.text, m, ff.line_skip, d.halign, d.valign);
  };
  const double normal = font_files_[static_cast<size_t>(f - 1)].size * s_;
  // A larger size is rounded up, so that it is never less than its share of the normal.
  const double want = d.size > 0 && std::isfinite(d.size) ? normal * d.size : normal;
  const int own = std::max(1, static_cast<int>(want > normal ? std::ceil(want - 1e-6) : std::lround(want)));
  FontFace* ff = face(f, own);
  if (!ff) return nullptr;
  lay = laid_out(*ff);
  const double room = d.fit * s_;  // in font pixels
  if (!(d.fit > 0) || lay.width <= room) return ff;
  // Glyphs are hinted to whole pixels, so widths do not scale exactly with the size: the
  // size the width promises is tried first, then one smaller at a time, down to the share
  // of the normal size that stays readable.
  const double normal_px = static_cast<double>(std::max(1L, std::lround(normal)));
  const int least = std::min(own, std::max(1, static_cast<int>(std::ceil(normal_px * kSmallestFitShare))));
  for (int pt = std::min(own - 1, std::max(least, static_cast<int>(own * room / lay.width))); pt >= least; --pt) {
    FontFace* smaller = face(f, pt);
    if (!smaller) break;
    ff = smaller;
    lay = laid_out(*ff);
    if (lay.width <= room) break;
  }
  return ff;
}

const Renderer::Glyph& Renderer::glyph(FontFace& ff, char32_t cp) {
  auto it = ff.glyphs.find(cp);
  if (it != ff.glyphs.end()) return it->second;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (TTF_GlyphMetrics32(ff.font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
  if (cp != U' ') {
    g.tex = texture_from(r_, TTF_RenderGlyph32_Blended(ff.font, cp, SDL_Color{255, 255, 255, 255}));
    if (g.tex) SDL_QueryTexture(g.tex, nullptr, nullptr, &g.w, &g.h);
    // SDL_ttf widens the surface to the left, or upward, for a glyph that overhangs its pen
    // box or rises above the ascent; the texture's corner then lies before the pen.
    g.xoff = std::min(minx, 0);
    g.yoff = std::min(ff.ascent - maxy, 0);
  }
  return ff.glyphs.emplace(cp, g).first->second;
}

void Renderer::draw(const DrawList& frame, const SDL_Rect* only) {
  draw(frame, only ? std::vector<SDL_Rect>{*only} : std::vector<SDL_Rect>{});
}

void Renderer::all_bounds(std::span<const DrawItem> items, const View& v, const Fit& fit, int ow, int oh,
                          std::vector<SDL_Rect>& boxes) {
  boxes.clear();
  boxes.reserve(items.size());
  for (const DrawItem& item : items) boxes.push_back(bounds(item, v, fit, ow, oh));
}

bool Renderer::begin_items(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach,
                           int ow, int oh, const SDL_Rect& port, const std::vector<SDL_Rect>& parts, bool clear) {
  out_w_ = ow, out_h_ = oh;
  // What is drawn starts black, but for a part that an opaque sprite covers whole.
  auto clear_part = [&](const SDL_Rect* p) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(r_, p);
    if (p) SDL_RenderFillRect(r_, p);
    else SDL_RenderClear(r_);
  };
  if (!all_finite({v.x, v.y, fit.scale, fit.ox, fit.oy})) {  // a broken view shows black
    if (clear && parts.empty()) clear_part(nullptr);
    if (clear)
      for (const SDL_Rect& p : parts) clear_part(&p);
    SDL_RenderSetClipRect(r_, nullptr);
    return false;
  }
  choose_supersample(fit.scale);
  sprites_.begin_draw();
  if (sprites_.scale() != s_) {  // the sprites are in at a new size
    s_ = sprites_.scale();
    flush_fonts();  // glyphs are few and quick to make again at the new size
  }
  all_bounds(items, v, fit, ow, oh, item_boxes_);
  // The sprites about to be drawn that are not made yet are made together first.
  wanted_.clear();
  for (size_t k = 0; k < items.size(); ++k) {
    const auto* d = std::get_if<DrawSprite>(&items[k].cmd);
    if (!d || !drawable(*d) || reach_of(*d, reach) != Reach::on) continue;
    if (!parts.empty() && std::none_of(parts.begin(), parts.end(), [&](const SDL_Rect& p) {
          return SDL_HasIntersection(&p, &item_boxes_[k]) == SDL_TRUE;
        }))
      continue;
    const Sprite& sp = *d->sprite;
    wanted_.push_back({&sp.files[static_cast<size_t>(d->frame)], sp.width, sp.height});
  }
  sprites_.make_now(wanted_);
  if (clear && parts.empty()) clear_part(nullptr);
  if (clear)
    for (const SDL_Rect& p : parts)
      if (!covers(items, v, fit, reach, port, p)) clear_part(&p);
  return true;
}

void Renderer::draw(const DrawList& frame, const std::vector<SDL_Rect>& parts) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  const View& v = frame.view;
  Fit fit = fit_view(v, ow, oh);
  // The port: whatever lies outside the view stays in the bars, black but for the surround.
  const SDL_Rect whole_port = port_of(v, fit);
  if (!begin_items(frame.items, v, fit, v, ow, oh, whole_port, parts)) return;
  if (!frame.surround.empty()) all_bounds(frame.surround, v, fit, ow, oh, surround_boxes_);
  auto draw_part = [&](const SDL_Rect* only) {
    SDL_Rect port = whole_port;
    if (!only || SDL_IntersectRect(&port, only, &port)) {
      port_ = port;
      whole_clip_ = whole_port;
      SDL_RenderSetClipRect(r_, &port);
      draw_items(frame.items, item_boxes_, v, fit, v, port);
    }
    if (!frame.surround.empty()) surround(frame, fit, whole_port, ow, oh, only);
  };
  if (parts.empty()) draw_part(nullptr);
  for (const SDL_Rect& p : parts) draw_part(&p);
  SDL_RenderSetClipRect(r_, nullptr);
  sprites_.end_draw();
  scaled_.end_draw();
}

void Renderer::draw_placed(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach,
                           const std::vector<SDL_Rect>& parts, bool clear) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  if (parts.empty() || !begin_items(items, v, fit, reach, ow, oh, SDL_Rect{0, 0, ow, oh}, parts, clear)) return;
  for (const SDL_Rect& p : parts) {
    port_ = p;
    whole_clip_ = SDL_Rect{0, 0, ow, oh};  // no port: the target drawn whole has no other clip
    SDL_RenderSetClipRect(r_, &p);
    draw_items(items, item_boxes_, v, fit, reach, p);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  sprites_.end_draw();
  scaled_.end_draw();
}

void Renderer::surround(const DrawList& frame, const Fit& fit, const SDL_Rect& p, int ow, int oh,
                        const SDL_Rect* only) {
  const View& v = frame.view;
  const View shown = output_view(v, fit, ow, oh);  // for telling what shows in the bars
  // The bars: left and right of the port, then above and below it.
  const SDL_Rect bars[] = {
      {0, 0, p.x, oh}, {p.x + p.w, 0, ow - p.x - p.w, oh}, {p.x, 0, p.w, p.y}, {p.x, p.y + p.h, p.w, oh - p.y - p.h}};
  for (SDL_Rect bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    whole_clip_ = bar;
    if (only && !SDL_IntersectRect(&bar, only, &bar)) continue;
    port_ = bar;
    SDL_RenderSetClipRect(r_, &bar);
    draw_items(frame.surround, surround_boxes_, v, fit, shown, bar);
  }
}

void Renderer::draw_items(std::span<const DrawItem> items, const std::vector<SDL_Rect>& boxes, const View& v,
                          const Fit& fit, const View& reach, const SDL_Rect& clip) {
  for (size_t k = 0; k < items.size(); ++k) {
    const DrawItem& item = items[k];
    // What lies wholly outside the part being drawn is not even sent.
    if (!SDL_HasIntersection(&boxes[k], &clip)) {
      // Still on the view, or near it, though not drawn this time: its raster is kept.
      if (const auto* d = std::get_if<DrawSprite>(&item.cmd); d && drawable(*d)) wanted_on_view(*d, reach);
      continue;
    }
    std::visit(
        [&](const auto& cmd) {
          using T = std::decay_t<decltype(cmd)>;
          if constexpr (std::is_same_v<T, DrawSprite>) sprite(cmd, v, fit, reach);
          else if constexpr (std::is_same_v<T, DrawText>) text(cmd, v, fit);
          else bar(cmd, v, fit);
        },
        item.cmd);
  }
}

TextExtent Renderer::extent(const DrawText& d) {
  TextLayout lay;
  FontFace* ff = s_ > 0 ? face_for(d, lay) : nullptr;
  const int f = static_cast<int>(d.font);
  if (!ff || f < 1 || f > 4) return {};
  return {lay.width / s_, ff->size / s_, static_cast<double>(font_files_[static_cast<size_t>(f - 1)].size)};
}

SDL_Rect Renderer::bounds(const DrawItem& item, const View& v, int out_w, int out_h) {
  return bounds(item, v, fit_view(v, out_w, out_h), out_w, out_h);
}

SDL_Rect Renderer::bounds(const DrawItem& item, const View& v, const Fit& fit, int out_w, int out_h) {
  const SDL_Rect everything{0, 0, out_w, out_h};
  if (!all_finite({v.x, v.y, fit.scale, fit.ox, fit.oy})) return everything;
  // World rectangle to output pixels, a pixel wider all round for antialiased edges.
  auto out = [&](double l, double t, double r, double b) {
    if (!all_finite({l, t, r, b})) return everything;
    double x1 = std::floor(fit.x(l, v)) - 2, y1 = std::floor(fit.y(t, v)) - 2;
    double x2 = std::ceil(fit.x(r, v)) + 2, y2 = std::ceil(fit.y(b, v)) + 2;
    x1 = std::clamp(x1, -1.0, out_w + 1.0), x2 = std::clamp(x2, -1.0, out_w + 1.0);
    y1 = std::clamp(y1, -1.0, out_h + 1.0), y2 = std::clamp(y2, -1.0, out_h + 1.0);
    return SDL_Rect{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)};
  };
  if (const auto* d = std::get_if<DrawSprite>(&item.cmd)) {
    if (!d->sprite) return SDL_Rect{0, 0, 0, 0};
    if (SDL_Rect shown; shows(*d, v, fit, out_w, out_h, shown)) {
      if (shown.w <= 0 || shown.h <= 0) return SDL_Rect{0, 0, 0, 0};
      SDL_Rect grown{shown.x - 2, shown.y - 2, shown.w + 4, shown.h + 4};  // as a margin for the rest
      const SDL_Rect reach{-1, -1, out_w + 2, out_h + 2};
      return SDL_IntersectRect(&grown, &reach, &shown) ? shown : SDL_Rect{0, 0, 0, 0};
    }
    Rect e = sprite_extent(*d);
    return out(e.left, e.top, e.right, e.bottom);
  }
  if (const auto* d = std::get_if<DrawBar>(&item.cmd)) {
    return out(std::min(d->x1, d->x2), std::min(d->y1, d->y2), std::max(d->x1, d->x2), std::max(d->y1, d->y2));
  }
  const auto& d = std::get<DrawText>(item.cmd);
  if (d.text.empty()) return SDL_Rect{0, 0, 0, 0};
  if (s_ == 0) return everything;
  TextLayout lay;
  FontFace* ff = face_for(d, lay);
  if (!ff) return SDL_Rect{0, 0, 0, 0};
  // The block in font pixels around the anchor, widened by a line for overhanging glyphs.
  double l = 0, t = 0, r = 0, b = 0;
  for (const PlacedGlyph& pg : lay.glyphs) {
    l = std::min(l, pg.x), t = std::min(t, pg.y);
    r = std::max(r, pg.x + glyph(*ff, pg.cp).advance), b = std::max(b, pg.y + ff->line_skip);
  }
  double pad = ff->line_skip;
  return out(d.x + (l - pad) / s_, d.y + (t - pad) / s_, d.x + (r + pad) / s_, d.y + (b + pad) / s_);
}

bool Renderer::shows(const DrawSprite& d, const View& v, const Fit& fit, int out_w, int out_h, SDL_Rect& box) {
  // A scaled one may be drawn from its kept copies with its whole texture gone.
  if (!exact_ || !drawable(d) || !upright_settled(d)) return false;
  const std::string& file = d.sprite->files[static_cast<size_t>(d.frame)];
  SDL_Rect in{};
  SDL_Texture* tex = sprites_.peek(file, &in);
  const SDL_Point size = sprites_.raster_size(d.sprite->width, d.sprite->height);
  const int tw = size.x, th = size.y;
  const Placed p = placed(d, tex, v, fit);
  const SDL_Rect at = p.rect();
  if (p.own_size && !tex && (in.w <= 0 || in.h <= 0)) return false;  // kept as its box alone: that box
  if (!p.own_size) {
    ScaledCopies::Piece piece;
    if (!keep_scaled_ || !drawn_from_kept(at, port_of(v, fit), out_w, out_h) ||
        !scaled_.kept(file, tw, th, at.w, at.h, &piece))
      return false;
    in = piece.tex ? piece.at : SDL_Rect{0, 0, 0, 0};
  }
  box = SDL_Rect{at.x + in.x, at.y + in.y, in.w, in.h};
  return true;
}

SDL_Rect Renderer::port_of(const View& v, const Fit& fit) {
  return SDL_Rect{static_cast<int>(std::lround(fit.ox)), static_cast<int>(std::lround(fit.oy)),
                  static_cast<int>(std::lround(v.w * fit.scale)), static_cast<int>(std::lround(v.h * fit.scale))};
}

bool Renderer::copies_exactly(const DrawItem& item, const View& v, int out_w, int out_h) {
  if (!exact_) return true;  // a graphics card clips without touching how it samples
  const Fit fit = fit_view(v, out_w, out_h);
  if (const auto* d = std::get_if<DrawSprite>(&item.cmd)) {
    if (d->angle == 0 && d->xscale == 1 && d->yscale == 1 && fit.scale == s_) return true;
    // A scaled copy drawn from its kept copy is cut as any copy at its own size is.
    if (!keep_scaled_ || !drawable(*d) || !upright_settled(*d)) return false;
    const std::string& file = d->sprite->files[static_cast<size_t>(d->frame)];
    // Its whole texture may be gone while its copies are kept: the size it is made at tells.
    const SDL_Point size = sprites_.raster_size(d->sprite->width, d->sprite->height);
    const Placed p = placed(*d, nullptr, v, fit);
    if (p.own_size) return true;
    const SDL_Rect at = p.rect();
    return drawn_from_kept(at, port_of(v, fit), out_w, out_h) && scaled_.kept(file, size.x, size.y, at.w, at.h);
  }
  if (std::holds_alternative<DrawText>(item.cmd)) return fit.scale == s_;
  return true;  // bars are filled rectangles
}

bool Renderer::drawable(const DrawSprite& d) {
  const Sprite* sp = d.sprite;
  if (!sp || d.frame < 0 || d.frame >= sp->frames() || d.alpha <= 0) return false;
  if (!all_finite({d.x, d.y, d.xscale, d.yscale, d.angle})) return false;  // a broken value draws nothing
  return d.xscale != 0 && d.yscale != 0;
}

SDL_Texture* Renderer::texture_for(const DrawSprite& d, const Fit& fit) {
  const Sprite& sp = *d.sprite;
  const std::string& file = sp.files[static_cast<size_t>(d.frame)];
  const bool plain =
      exact_ && alpha_byte(d.alpha) == 255 && d.angle == 0 && d.xscale == 1 && d.yscale == 1 && fit.scale == s_;
  return plain ? sprites_.solid_texture(file, sp.width, sp.height) : sprites_.texture(file, sp.width, sp.height);
}

Renderer::Placed Renderer::placed(const DrawSprite& d, SDL_Texture* tex, const View& v, const Fit& fit) const {
  const Sprite* sp = d.sprite;
  double axs = std::fabs(d.xscale), ays = std::fabs(d.yscale);
  bool fx = d.xscale < 0, fy = d.yscale < 0;
  // The origin inside the drawn box, which a mirror moves to the other side.
  double oxi = (fx ? sp->width - sp->xorig : sp->xorig) * axs;
  double oyi = (fy ? sp->height - sp->yorig : sp->yorig) * ays;
  Placed p;
  p.dst = SDL_FRect{static_cast<float>(fit.x(d.x - oxi, v)), static_cast<float>(fit.y(d.y - oyi, v)),
                    static_cast<float>(sp->width * axs * fit.scale), static_cast<float>(sp->height * ays * fit.scale)};
  if (exact_) {
    snap(p.dst);
    int tw = 0, th = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) {  // none kept: the size it is made at
      const SDL_Point size = sprites_.raster_size(sp->width, sp->height);
      tw = size.x, th = size.y;
    }
    if (axs == 1 && ays == 1 && fit.scale == s_) {  // the texture's own size, to the pixel
      p.dst.w = static_cast<float>(tw);
      p.dst.h = static_cast<float>(th);
    }
    // A scale a hair from 1 lands on the same size: SDL copies that pixel for pixel too.
    p.own_size = static_cast<int>(p.dst.w) == tw && static_cast<int>(p.dst.h) == th;
  }
  p.centre = SDL_FPoint{static_cast<float>(oxi * fit.scale), static_cast<float>(oyi * fit.scale)};
  return p;
}

bool Renderer::covers(std::span<const DrawItem> items, const View& v, const Fit& fit, const View& reach,
                      const SDL_Rect& port, const SDL_Rect& part) {
  auto inside = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  if (!exact_ || !inside(part, port)) return false;
  for (size_t k = 0; k < items.size(); ++k) {
    const auto* d = std::get_if<DrawSprite>(&items[k].cmd);
    if (!d || !inside(part, item_boxes_[k]) || !drawable(*d) || alpha_byte(d->alpha) != 255 || d->angle != 0 ||
        d->xscale != 1 || d->yscale != 1 || reach_of(*d, reach) != Reach::on)
      continue;
    if (SDL_Rect at, shows; sliver_of(*d, v, fit, at, shows)) continue;  // its whole texture is not made for this
    SDL_Texture* tex = texture_for(*d, fit);
    if (!opaque_texture(tex)) continue;
    const Placed p = placed(*d, tex, v, fit);
    const SDL_Rect at = p.rect();
    if (p.own_size && inside(part, at)) return true;
  }
  return false;
}

bool Renderer::sliver_of(const DrawSprite& d, const View& v, const Fit& fit, SDL_Rect& at, SDL_Rect& part) const {
  if (!exact_ || alpha_byte(d.alpha) != 255 || d.angle != 0 || d.xscale != 1 || d.yscale != 1 || fit.scale != s_ ||
      sprites_.next_scale() != 0)
    return false;
  const Sprite& sp = *d.sprite;
  const SDL_Point size = sprites_.raster_size(sp.width, sp.height);
  // Placed as a copy at its own size is.
  at = SDL_Rect{static_cast<int>(std::round(static_cast<float>(fit.x(d.x - sp.xorig, v)))),
                static_cast<int>(std::round(static_cast<float>(fit.y(d.y - sp.yorig, v)))), size.x, size.y};
  const SDL_Rect out{0, 0, out_w_, out_h_};
  SDL_Rect shows;
  if (!SDL_IntersectRect(&at, &whole_clip_, &shows) || !SDL_IntersectRect(&shows, &out, &shows)) return false;
  constexpr long kSliver = 8;  // shows an eighth of itself or less
  if (long{shows.w} * shows.h * kSliver > long{at.w} * at.h) return false;
  part = SDL_Rect{shows.x - at.x, shows.y - at.y, shows.w, shows.h};
  return true;
}

bool Renderer::sliver(const DrawSprite& d, const View& v, const Fit& fit) {
  SDL_Rect at, part;
  if (!sliver_of(d, v, fit, at, part)) return false;
  const Sprite& sp = *d.sprite;
  SDL_Rect in;
  SDL_Texture* tex = sprites_.strip(sp.files[static_cast<size_t>(d.frame)], sp.width, sp.height, part, in);
  if (!tex) return true;
  const SDL_Rect dst{at.x + in.x, at.y + in.y, in.w, in.h};
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, opaque_texture(tex) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(r_, tex, nullptr, &dst);
  return true;
}

bool Renderer::from_kept_copy(const DrawSprite& d, const View& v, const Fit& fit) {
  if (!exact_ || !keep_scaled_ || !upright_settled(d)) return false;
  const Sprite& sp = *d.sprite;
  const std::string& file = sp.files[static_cast<size_t>(d.frame)];
  const SDL_Point size = sprites_.raster_size(sp.width, sp.height);
  const Placed p = placed(d, nullptr, v, fit);
  if (p.own_size) return false;
  const SDL_Rect at = p.rect();
  ScaledCopies::Piece piece;
  if (!drawn_from_kept(at, whole_clip_, out_w_, out_h_) || !scaled_.reuse(file, size.x, size.y, at.w, at.h, piece))
    return false;
  sprites_.drawn_from_copy(file);
  if (!piece.tex) return true;  // nothing of it shows
  const Uint8 a = alpha_byte(d.alpha);
  SDL_SetTextureAlphaMod(piece.tex, a);
  SDL_SetTextureBlendMode(piece.tex, a == 255 && piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect dst{at.x + piece.at.x, at.y + piece.at.y, piece.at.w, piece.at.h};
  SDL_RenderCopy(r_, piece.tex, nullptr, &dst);
  return true;
}

bool Renderer::from_box(const DrawSprite& d, const View& v, const Fit& fit) {
  if (!exact_ || !keep_scaled_ || !upright_settled(d)) return false;
  const Placed p = placed(d, nullptr, v, fit);
  SDL_Rect in;
  SDL_Texture* tex = p.own_size ? sprites_.box(d.sprite->files[static_cast<size_t>(d.frame)], in) : nullptr;
  if (!tex) return false;
  // The box is most of a frame that is not opaque: blended, as the whole would be.
  SDL_SetTextureAlphaMod(tex, alpha_byte(d.alpha));
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const SDL_Rect whole = p.rect();
  const SDL_Rect at{whole.x + in.x, whole.y + in.y, in.w, in.h};
  SDL_RenderCopy(r_, tex, nullptr, &at);
  return true;
}

void Renderer::sprite(const DrawSprite& d, const View& v, const Fit& fit, const View& reach) {
  // Off what is being drawn, not even rasterised here.
  if (!drawable(d) || !wanted_on_view(d, reach)) return;
  if (sliver(d, v, fit)) return;  // a few pixels of it show: drawn from those alone
  if (from_kept_copy(d, v, fit)) return;
  if (from_box(d, v, fit)) return;
  const std::string& file = d.sprite->files[static_cast<size_t>(d.frame)];
  SDL_Texture* tex = texture_for(d, fit);
  if (!tex) return;
  const Placed p = placed(d, tex, v, fit);
  const SDL_FRect& dst = p.dst;
  const SDL_FPoint& centre = p.centre;
  bool fx = d.xscale < 0, fy = d.yscale < 0;
  int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
  const Uint8 a = alpha_byte(d.alpha);
  // Upright only: a turned copy is smoothed at its edges, which needs blending.
  const bool solid = a == 255 && d.angle == 0 && opaque_texture(tex);
  if (d.angle == 0 && flip == 0 && exact_) {
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    if (ScaledCopies::Piece piece; scaled_copy(tex, file, at, piece)) {
      if (!piece.tex) return;  // nothing of it shows
      SDL_SetTextureAlphaMod(piece.tex, a);
      SDL_SetTextureBlendMode(piece.tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(r_, piece.tex, nullptr, &piece.at);
      return;
    }
  }
  SDL_SetTextureAlphaMod(tex, a);
  SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect shows;
  if (keep_scaled_ && d.angle == 0 && flip == 0 && p.own_size && !solid && sprites_.peek(file, &shows) == tex) {
    // Blended at its own size: its fully transparent pixels would leave what is under them as
    // it is, so only its visible box is sent (a fifth of the arm's frame).
    if (shows.w <= 0 || shows.h <= 0) return;
    const SDL_Rect at{static_cast<int>(dst.x) + shows.x, static_cast<int>(dst.y) + shows.y, shows.w, shows.h};
    SDL_RenderCopy(r_, tex, &shows, &at);
    return;
  }
  if (d.angle == 0 && flip == 0) {
    SDL_RenderCopyF(r_, tex, nullptr, &dst);  // much the cheaper path on a software renderer
    return;
  }
  // The game turns counter-clockwise, SDL clockwise.
  SDL_RenderCopyExF(r_, tex, nullptr, &dst, -d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

bool Renderer::drawn_from_kept(const SDL_Rect& at, const SDL_Rect& whole, int out_w, int out_h) {
  auto inside = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  };
  const SDL_Rect out{0, 0, out_w, out_h};
  SDL_Rect clip;
  // SDL stretches a copy that reaches past the output's edge whole, then cuts it; one inside
  // the output it samples from where the clip cuts it, which differs from the stretch whole.
  if (!inside(at, out)) return true;
  return SDL_IntersectRect(&whole, &out, &clip) && inside(at, clip);
}

bool Renderer::scaled_copy(SDL_Texture* tex, const std::string& file, const SDL_Rect& at,
                           ScaledCopies::Piece& piece) {
  if (!keep_scaled_) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  if (at.w == tw && at.h == th) return false;  // copied 1:1 already
  if (!drawn_from_kept(at, whole_clip_, out_w_, out_h_)) return false;
  const bool kept = scaled_.copy(tex, file, at.w, at.h, piece);
  SDL_RenderSetClipRect(r_, &port_);  // making it drew elsewhere
  piece.at.x += at.x, piece.at.y += at.y;
  return kept;
}

void Renderer::text(const DrawText& d, const View& v, const Fit& fit) {
  if (d.alpha <= 0 || d.text.empty() || !all_finite({d.x, d.y})) return;
  TextLayout lay;
  FontFace* ff = face_for(d, lay);
  if (!ff) return;
  double k = fit.scale / s_;  // output pixels per font pixel
  double ax = fit.x(d.x, v), ay = fit.y(d.y, v);
  Uint8 a = alpha_byte(d.alpha);
  if (!d.outlined) {
    glyphs(*ff, lay, ax, ay, k, d.color, a);
    return;
  }
  double ring = std::max(1.0, std::round(fit.scale));  // one world pixel, in output pixels
  Composed c = composed(d, *ff, lay, ax, ay, k, ring);
  if (!c.tex) {  // no texture to draw into: ring under face, straight onto the output
    for (const auto& o : kRing) glyphs(*ff, lay, ax + o[0] * ring, ay + o[1] * ring, k, d.outline, a);
    glyphs(*ff, lay, ax, ay, k, d.color, a);
    return;
  }
  // Ring and face were composed opaque, so a faded text never shows its ring through the face.
  SDL_SetTextureAlphaMod(c.tex, a);
  SDL_Rect dst{static_cast<int>(std::floor(ax)) + c.x, static_cast<int>(std::floor(ay)) + c.y, c.w, c.h};
  SDL_RenderCopy(r_, c.tex, nullptr, &dst);
}

void Renderer::forget_composed() {
  for (ComposedEntry& e : outlined_) SDL_DestroyTexture(e.c.tex);
  outlined_.clear();
  outlined_by_key_.clear();
  outlined_pixels_ = 0;
}

Renderer::Composed Renderer::composed(const DrawText& d, FontFace& ff, const TextLayout& lay, double ax, double ay,
                                      double k, double ring) {
  // Glyphs are put on whole output pixels, rounded from the pen: from the pen's whole pixel the
  // picture depends on the pen's fraction only through where each glyph's corner rounds to, so
  // those corners go in the key with the text, the face, the colours and the ring.
  const double fx = ax - std::floor(ax), fy = ay - std::floor(ay);
  std::string key;
  key.reserve(d.text.size() + 32 + lay.glyphs.size() * 8);
  auto put = [&key](auto v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(static_cast<int>(d.font)), put(ff.size), put(k), put(ring);
  put(d.color.r), put(d.color.g), put(d.color.b), put(d.outline.r), put(d.outline.g), put(d.outline.b);
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
  for (const PlacedGlyph& pg : lay.glyphs) {
    const Glyph& g = glyph(ff, pg.cp);
    if (!g.tex) continue;
    put(pg.cp);
    put(static_cast<int>(std::round(fx + (pg.x + g.xoff) * k))), put(static_cast<int>(std::round(fy + (pg.y + g.yoff) * k)));
    double gl = (pg.x + g.xoff) * k, gt = (pg.y + g.yoff) * k;
    if (!any) l = gl, t = gt, r = gl + g.w * k, b = gt + g.h * k;
    l = std::min(l, gl), t = std::min(t, gt), r = std::max(r, gl + g.w * k), b = std::max(b, gt + g.h * k);
    any = true;
  }
  if (!any) return {};
  if (auto it = outlined_by_key_.find(key); it != outlined_by_key_.end()) {
    outlined_.splice(outlined_.begin(), outlined_, it->second);  // drawn again: the most recent
    return it->second->c;
  }
  Composed c;
  c.x = static_cast<int>(std::floor(fx + l - ring - 1)), c.y = static_cast<int>(std::floor(fy + t - ring - 1));
  c.w = static_cast<int>(std::ceil(fx + r + ring + 1)) - c.x, c.h = static_cast<int>(std::ceil(fy + b + ring + 1)) - c.y;
  if (c.w <= 0 || c.h <= 0 || c.w > 8192 || c.h > 8192) return {};
  SDL_Texture* target = SDL_GetRenderTarget(r_);
  c.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.w, c.h);
  if (!c.tex || SDL_SetRenderTarget(r_, c.tex) != 0) {
    if (c.tex) SDL_DestroyTexture(c.tex);
    SDL_SetRenderTarget(r_, target);
    SDL_RenderSetClipRect(r_, &port_);
    return {};
  }
  SDL_SetTextureBlendMode(c.tex, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, d.outline.r, d.outline.g, d.outline.b, 0);
  SDL_RenderClear(r_);
  const double px = fx - c.x, py = fy - c.y;  // the pen inside the texture
  for (const auto& o : kRing) glyphs(ff, lay, px + o[0] * ring, py + o[1] * ring, k, d.outline, 255);
  glyphs(ff, lay, px, py, k, d.color, 255);
  SDL_SetRenderTarget(r_, target);
  SDL_RenderSetClipRect(r_, &port_);

  const size_t pixels = static_cast<size_t>(c.w) * static_cast<size_t>(c.h);
  while (!outlined_.empty() && (outlined_.size() >= kComposedTexts || outlined_pixels_ + pixels > kComposedPixels)) {
    ComposedEntry& old = outlined_.back();
    outlined_pixels_ -= static_cast<size_t>(old.c.w) * static_cast<size_t>(old.c.h);
    SDL_DestroyTexture(old.c.tex);
    outlined_by_key_.erase(old.key);
    outlined_.pop_back();
  }
  outlined_.push_front({key, c});
  outlined_by_key_[std::move(key)] = outlined_.begin();
  outlined_pixels_ += pixels;
  return c;
}

void Renderer::glyphs(FontFace& ff, const TextLayout& lay, double ax, double ay, double k, Color c, Uint8 a) {
  for (const PlacedGlyph& pg : lay.glyphs) {
    const Glyph& g = glyph(ff, pg.cp);
    if (!g.tex) continue;
    // Whole output pixels keep the strokes sharp.
    SDL_FRect dst{static_cast<float>(std::round(ax + (pg.x + g.xoff) * k)),
                  static_cast<float>(std::round(ay + (pg.y + g.yoff) * k)), static_cast<float>(g.w * k),
                  static_cast<float>(g.h * k)};
    if (exact_) snap(dst);
    SDL_SetTextureColorMod(g.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(g.tex, a);
    SDL_RenderCopyF(r_, g.tex, nullptr, &dst);
  }
}

void Renderer::bar(const DrawBar& d, const View& v, const Fit& fit) {
  const Uint8 a = alpha_byte(d.alpha);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  bar_rects(d, [&](double x1, double y1, double x2, double y2, Color c) {
    SDL_FRect rc{static_cast<float>(fit.x(x1, v)), static_cast<float>(fit.y(y1, v)),
                 static_cast<float>((x2 - x1) * fit.scale), static_cast<float>((y2 - y1) * fit.scale)};
    if (rc.w <= 0 || rc.h <= 0) return;
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, a);
    SDL_RenderFillRectF(r_, &rc);
  });
}

}  // namespace ic
