// The presenter: unchanged frames are skipped, changed ones redraw only their changed parts, and
// a gliding view copies from a picture of the world it passes over.
#include "runtime/sdl/presenter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

namespace ic {

namespace {

// How far ahead an item is looked for in the other frame before it counts as changed.
constexpr size_t kLookAhead = 256;

std::int64_t area(const SDL_Rect& r) { return std::int64_t{r.w} * r.h; }

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Whether two parts are better drawn as one: they overlap, or their union wastes little.
bool worth_joining(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect grown{a.x - 8, a.y - 8, a.w + 16, a.h + 16};
  if (SDL_HasIntersection(&grown, &b)) return true;
  return area(joined(a, b)) <= (area(a) + area(b)) * 5 / 4;
}

// The window's port: the output pixels the view fills, as the renderer clips to them.
SDL_Rect port_of(const View& v, const Fit& fit) {
  return SDL_Rect{static_cast<int>(std::lround(fit.ox)), static_cast<int>(std::lround(fit.oy)),
                  static_cast<int>(std::lround(v.w * fit.scale)), static_cast<int>(std::lround(v.h * fit.scale))};
}

// What of `outer` lies outside `inner` (which lies inside it), as up to four rectangles.
void add_rest(const SDL_Rect& outer, const SDL_Rect& inner, std::vector<SDL_Rect>& out) {
  if (inner.w <= 0 || inner.h <= 0) {
    out.push_back(outer);
    return;
  }
  const int l = inner.x, t = inner.y, r = inner.x + inner.w, b = inner.y + inner.h;
  const int L = outer.x, T = outer.y, R = outer.x + outer.w, B = outer.y + outer.h;
  if (t > T) out.push_back({L, T, outer.w, t - T});
  if (B > b) out.push_back({L, b, outer.w, B - b});
  if (l > L) out.push_back({L, t, l - L, inner.h});
  if (R > r) out.push_back({r, t, R - r, inner.h});
}

// Whether an item of the frame before stands where it stood from the view, which moved by
// (mx, my): the same item, moved with it.
bool moved_with_view(const DrawItem& was, const DrawItem& now, double mx, double my) {
  if ((mx == 0 && my == 0) || was.kind != now.kind || was.cmd.index() != now.cmd.index() || was == now) return false;
  DrawItem moved = was;
  bool near = true;
  auto follow = [&](double& at, double to, double by) {
    if (std::fabs(at + by - to) <= 1e-6) at = to;
    else near = false;
  };
  std::visit(
      [&](auto& m) {
        using T = std::decay_t<decltype(m)>;
        const T& n = std::get<T>(now.cmd);
        if constexpr (std::is_same_v<T, DrawBar>) {
          follow(m.x1, n.x1, mx), follow(m.x2, n.x2, mx), follow(m.y1, n.y1, my), follow(m.y2, n.y2, my);
        } else {
          follow(m.x, n.x, mx), follow(m.y, n.y, my);
        }
      },
      moved.cmd);
  return near && moved == now;
}

bool inside(const SDL_Rect& r, int w, int h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

// A view's move of this many world pixels in a frame or more starts a glide to the next screen
// (the camera's first step is a tenth of the way): the glide's picture reaches one port on in
// that direction. Smaller moves (a shake) get only a margin around the port.
constexpr double kGlideStep = 8;
constexpr double kMargin = 16;  // world pixels round the port
// The most a glide's picture may hold; a larger window draws its glides whole.
constexpr std::int64_t kMostGlideBytes = std::int64_t{48} << 20;

}  // namespace

Unmatched unmatched_items(std::span<const DrawItem> was, std::span<const DrawItem> now) {
  Unmatched u;
  size_t i = 0, j = 0;
  while (i < was.size() && j < now.size()) {
    if (was[i] == now[j]) {
      ++i, ++j;
      continue;
    }
    // The nearer of: the newer item further on in the older frame (older items taken away),
    // or the older item further on in the newer frame (newer items added).
    size_t gone = 0, added = 0;
    for (size_t k = 1; k <= kLookAhead && !gone && i + k < was.size(); ++k)
      if (was[i + k] == now[j]) gone = k;
    for (size_t k = 1; k <= kLookAhead && !added && j + k < now.size(); ++k)
      if (now[j + k] == was[i]) added = k;
    if (gone && (!added || gone <= added)) {
      for (size_t k = 0; k < gone; ++k) u.was.push_back(i + k);
      i += gone;
    } else if (added) {
      for (size_t k = 0; k < added; ++k) u.now.push_back(j + k);
      j += added;
    } else {  // changed in its place
      u.was.push_back(i++);
      u.now.push_back(j++);
    }
  }
  for (; i < was.size(); ++i) u.was.push_back(i);
  for (; j < now.size(); ++j) u.now.push_back(j);
  return u;
}

std::vector<SDL_Rect> merge_parts(std::vector<SDL_Rect> parts, size_t most) {
  parts.erase(std::remove_if(parts.begin(), parts.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
              parts.end());
  // Join what is worth joining until nothing is; a joined part may now reach others.
  for (bool joined_any = true; joined_any;) {
    joined_any = false;
    for (size_t a = 0; a < parts.size(); ++a)
      for (size_t b = a + 1; b < parts.size();) {
        if (worth_joining(parts[a], parts[b])) {
          parts[a] = joined(parts[a], parts[b]);
          parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
          joined_any = true;
        } else {
          ++b;
        }
      }
  }
  most = std::max<size_t>(most, 1);
  while (parts.size() > most) {  // the pair whose union adds the least
    size_t ba = 0, bb = 1;
    std::int64_t best = INT64_MAX;
    for (size_t a = 0; a < parts.size(); ++a)
      for (size_t b = a + 1; b < parts.size(); ++b)
        if (std::int64_t extra = area(joined(parts[a], parts[b])) - area(parts[a]) - area(parts[b]); extra < best)
          best = extra, ba = a, bb = b;
    parts[ba] = joined(parts[ba], parts[bb]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bb));
  }
  return parts;
}

Presenter::~Presenter() {
  end_glide();
  if (picture_) SDL_DestroyTexture(picture_);
}

void Presenter::take_inexact_whole(std::span<const DrawItem> items, const std::vector<DrawItem>* surround,
                                   const View& v, const Fit& fit, int ow, int oh, std::vector<SDL_Rect>& parts,
                                   const SDL_Rect& within) {
  if (parts.empty()) return;
  // A part that cuts through an item drawn scaled would draw that item's cut piece a little
  // differently from the item drawn whole: such items are taken into the part entire.
  std::vector<SDL_Rect> inexact;
  const std::span<const DrawItem> lists[] = {items, surround ? std::span<const DrawItem>(*surround) : items.first(0)};
  for (std::span<const DrawItem> list : lists)
    for (const DrawItem& item : list)
      if (!renderer_.copies_exactly(item, v, ow, oh)) {
        SDL_Rect b = renderer_.bounds(item, v, fit, within.w, within.h);
        if (SDL_IntersectRect(&b, &within, &b)) inexact.push_back(b);
      }
  for (bool grew = !inexact.empty(); grew;) {
    grew = false;
    for (SDL_Rect& p : parts)
      for (const SDL_Rect& b : inexact)
        if (SDL_HasIntersection(&p, &b)) {
          SDL_Rect g = joined(p, b);
          if (g.x != p.x || g.y != p.y || g.w != p.w || g.h != p.h) p = g, grew = true;
        }
    if (grew) parts = merge_parts(std::move(parts), kMostParts);
  }
}

bool Presenter::changed_parts(const DrawList& frame, const View& view, int ow, int oh, std::vector<SDL_Rect>& parts) {
  if (!have_shown_ || !(view == shown_.view)) return false;
  if (!(frame.surround == shown_.surround)) return false;  // the bars beside the view: rarely changed
  const Fit fit = fit_view(view, ow, oh);
  const Unmatched u = unmatched_items(shown_.items, frame.items);
  std::vector<SDL_Rect> boxes;
  boxes.reserve(u.was.size() + u.now.size());
  for (size_t i : u.was) boxes.push_back(renderer_.bounds(shown_.items[i], view, fit, ow, oh));
  for (size_t j : u.now) boxes.push_back(renderer_.bounds(frame.items[j], view, fit, ow, oh));
  const SDL_Rect out{0, 0, ow, oh};
  for (SDL_Rect& b : boxes)
    if (!SDL_IntersectRect(&b, &out, &b)) b = SDL_Rect{0, 0, 0, 0};
  parts = merge_parts(std::move(boxes), kMostParts);
  if (parts.empty()) return true;  // nothing on the window changed (most frames at rest)
  take_inexact_whole(frame.items, &frame.surround, view, fit, ow, oh, parts, out);
  // Most of the window changed: one whole redraw is cheaper than its pieces.
  std::int64_t changed = 0;
  for (const SDL_Rect& p : parts) changed += area(p);
  return changed * 10 < std::int64_t{ow} * oh * 7;
}

View Presenter::layer_reach() const {
  const double s = layer_.fit.scale;
  View reach;
  reach.w = layer_.w / s, reach.h = layer_.h / s;
  reach.x = layer_.anchor.left() - layer_.fit.ox / s + reach.w / 2;
  reach.y = layer_.anchor.top() - layer_.fit.oy / s + reach.h / 2;
  return reach;
}

Presenter::GlidePlacement Presenter::glide_placement() const {
  GlidePlacement g;
  if (!layer_.tex) return g;
  g.anchor = layer_.anchor;
  g.fit = layer_.fit;
  g.reach = layer_reach();
  g.w = layer_.w, g.h = layer_.h;
  g.from_x = layer_.nx - layer_.org_x, g.from_y = layer_.ny - layer_.org_y;
  g.over = layer_.over.size();
  return g;
}

void Presenter::end_glide() {
  if (layer_.tex) SDL_DestroyTexture(layer_.tex);
  layer_ = Layer{};
}

bool Presenter::begin_glide(const DrawList& frame, int ow, int oh) {
  const View& a = shown_.view;
  const View& v = frame.view;
  if (v.w != a.w || v.h != a.h) return false;
  const Fit wf = fit_view(a, ow, oh);
  const double dx = (v.left() - a.left()) * wf.scale, dy = (v.top() - a.top()) * wf.scale;
  const SDL_Rect port = port_of(a, wf);
  if (!all_finite({dx, dy, wf.scale, wf.ox, wf.oy}) || port.w <= 0 || port.h <= 0) return false;
  // Under a pixel: drawn whole where it went. Over half the port: a jump, drawn whole too.
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return false;
  if (std::fabs(dx) > port.w / 2.0 || std::fabs(dy) > port.h / 2.0) return false;
  const double far = kGlideStep * wf.scale;
  const int ext_x = std::fabs(dx) >= far ? port.w : 0, ext_y = std::fabs(dy) >= far ? port.h : 0;
  // A glide's picture holds no margin: it would hold slivers of the screens beyond, and their
  // sprites with it.
  const int m = ext_x || ext_y ? 0 : static_cast<int>(std::ceil(kMargin * wf.scale));
  const int left = port.x - m - (dx < 0 ? ext_x : 0), right = port.x + port.w + m + (dx > 0 ? ext_x : 0);
  const int top = port.y - m - (dy < 0 ? ext_y : 0), bottom = port.y + port.h + m + (dy > 0 ? ext_y : 0);
  const int w = right - left, h = bottom - top;
  if (std::int64_t{4} * w * h > kMostGlideBytes) return false;
  SDL_Texture* tex = SDL_CreateTexture(r_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) return false;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  layer_.tex = tex;
  layer_.w = w, layer_.h = h;
  layer_.anchor = a;
  layer_.org_x = left, layer_.org_y = top;
  layer_.fit = Fit{wf.scale, wf.ox - left, wf.oy - top};
  layer_.items = shown_.items;
  layer_.last = a;
  layer_.nx = layer_.ny = 0;  // nothing drawn in it yet: the first frame draws the port
  return true;
}

bool Presenter::glide(const DrawList& frame, int ow, int oh, bool& presented) {
  presented = false;
  const View& v = frame.view;
  const View& a = layer_.anchor;
  if (v.w != a.w || v.h != a.h) return false;
  const Fit wf = fit_view(v, ow, oh);
  const double dx = (v.left() - a.left()) * wf.scale, dy = (v.top() - a.top()) * wf.scale;
  if (!all_finite({dx, dy}) || std::fabs(dx) > 1e6 || std::fabs(dy) > 1e6) return false;
  const int nx = static_cast<int>(std::lround(dx)), ny = static_cast<int>(std::lround(dy));
  const SDL_Rect port = port_of(v, wf);
  const SDL_Rect vis{port.x - layer_.org_x + nx, port.y - layer_.org_y + ny, port.w, port.h};
  if (!inside(vis, layer_.w, layer_.h)) return false;

  // The last items that moved with the view since the frame before (the frame beside the
  // screen, over everything) are laid over the copy on the window, not drawn into the picture.
  const std::vector<DrawItem>& now = frame.items;
  const size_t before = layer_.items.size() + layer_.over.size();
  auto prev = [&](size_t k) -> const DrawItem& {
    return k < layer_.items.size() ? layer_.items[k] : layer_.over[k - layer_.items.size()];
  };
  size_t fixed = 0;
  while (fixed < now.size() && fixed < before &&
         moved_with_view(prev(before - 1 - fixed), now[now.size() - 1 - fixed], v.x - layer_.last.x,
                         v.y - layer_.last.y))
    ++fixed;
  const std::span<const DrawItem> body(now.data(), now.size() - fixed), over(now.data() + body.size(), fixed);
  const bool over_same = fixed == layer_.over.size();

  // The picture's parts to draw: the items that changed, and what the view uncovers (with some
  // more beyond it, so that the glide draws a few strips, not one a frame).
  const SDL_Rect all{0, 0, layer_.w, layer_.h};
  const Unmatched u = unmatched_items(layer_.items, body);
  std::vector<SDL_Rect> parts;
  // A change off the window waits until the view comes to it (the texts the frames leave out
  // as they pass off the view, above all).
  auto changed = [&](const DrawItem& item) {
    SDL_Rect b = renderer_.bounds(item, a, layer_.fit, layer_.w, layer_.h);
    if (SDL_IntersectRect(&b, &layer_.drawn, &b)) (SDL_HasIntersection(&b, &vis) ? parts : layer_.owed).push_back(b);
  };
  for (size_t i : u.was) changed(layer_.items[i]);
  for (size_t j : u.now) changed(body[j]);
  std::vector<SDL_Rect> owed;
  for (const SDL_Rect& b : layer_.owed) (SDL_HasIntersection(&b, &vis) ? parts : owed).push_back(b);
  layer_.owed = merge_parts(std::move(owed), kMostParts);
  const SDL_Rect d = layer_.drawn;
  SDL_Rect grown = vis;
  if (d.w > 0 && d.h > 0) {
    grown = joined(d, vis);
    const int ahead_x = port.w / 4, ahead_y = port.h / 4;
    if (grown.x < d.x) grown.w += grown.x - std::max(0, grown.x - ahead_x), grown.x = std::max(0, grown.x - ahead_x);
    if (grown.y < d.y) grown.h += grown.y - std::max(0, grown.y - ahead_y), grown.y = std::max(0, grown.y - ahead_y);
    if (grown.x + grown.w > d.x + d.w) grown.w = std::min(layer_.w, grown.x + grown.w + ahead_x) - grown.x;
    if (grown.y + grown.h > d.y + d.h) grown.h = std::min(layer_.h, grown.y + grown.h + ahead_y) - grown.y;
  }
  add_rest(grown, d, parts);
  layer_.drawn = grown;
  parts = merge_parts(std::move(parts), kMostParts);
  take_inexact_whole(body, nullptr, a, layer_.fit, ow, oh, parts, all);
  if (!parts.empty()) {
    SDL_SetRenderTarget(r_, layer_.tex);
    renderer_.draw_placed(body, a, layer_.fit, layer_reach(), parts);
    SDL_SetRenderTarget(r_, nullptr);
  }
  if (!u.was.empty() || !u.now.empty()) layer_.items.assign(body.begin(), body.end());
  layer_.over.assign(over.begin(), over.end());
  layer_.last = v;

  // Onto the window: the whole port when the picture moved, else what changed on it.
  std::vector<SDL_Rect> copies;
  if (nx != layer_.nx || ny != layer_.ny || !over_same) {
    copies.push_back(vis);
  } else {
    for (const SDL_Rect& p : parts) {
      SDL_Rect c;
      if (SDL_IntersectRect(&p, &vis, &c)) copies.push_back(c);
    }
  }
  // The bars beside the port hold the surround, placed by the view: drawn again as it moves.
  std::vector<SDL_Rect> bars;
  if (!frame.surround.empty() || !shown_.surround.empty()) {
    const SDL_Rect b[] = {{0, 0, port.x, oh},
                          {port.x + port.w, 0, ow - port.x - port.w, oh},
                          {port.x, 0, port.w, port.y},
                          {port.x, port.y + port.h, port.w, oh - port.y - port.h}};
    for (const SDL_Rect& r : b)
      if (r.w > 0 && r.h > 0) bars.push_back(r);
  }
  shown_.view = v;
  shown_.surround = frame.surround;
  if (copies.empty() && bars.empty()) return true;
  SDL_RenderSetClipRect(r_, nullptr);
  std::vector<SDL_Rect> onto;
  for (const SDL_Rect& c : copies) {
    onto.push_back({c.x + layer_.org_x - nx, c.y + layer_.org_y - ny, c.w, c.h});
    SDL_RenderCopy(r_, layer_.tex, &c, &onto.back());
  }
  if (!over.empty() && !onto.empty()) renderer_.draw_placed(over, v, wf, v, onto, false);
  if (!bars.empty()) renderer_.draw(frame, bars);
  SDL_RenderPresent(r_);
  layer_.nx = nx, layer_.ny = ny;
  placed_ = a;
  placed_.x += nx / wf.scale, placed_.y += ny / wf.scale;
  presented = true;
  return true;
}

bool Presenter::show(const DrawList& frame, bool anew) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  // SDL's software renderer draws into the window's own pixels, which keep what was drawn
  // from one frame to the next: a changed part is drawn there directly.
  if (!checked_) {
    SDL_RendererInfo info;
    keeps_pixels_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    no_picture_ = keeps_pixels_;
    if (format_ == SDL_PIXELFORMAT_UNKNOWN)
      if (SDL_Window* w = SDL_RenderGetWindow(r_))
        if (SDL_Surface* surf = keeps_pixels_ ? SDL_GetWindowSurface(w) : nullptr) format_ = surf->format->format;
    checked_ = true;
  }
  if (keeps_pixels_ && (pw_ != ow || ph_ != oh)) {
    pw_ = ow, ph_ = oh;
    anew = true;
  }
  if (!no_picture_ && (!picture_ || pw_ != ow || ph_ != oh)) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, std::max(ow, 1), std::max(oh, 1));
    no_picture_ = picture_ == nullptr;
    if (picture_) {  // a plain copy, pixel for pixel
      SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    }
    pw_ = ow, ph_ = oh;
    anew = true;
  }
  const View& v = frame.view;
  // The view of the frame before: a view that stays where it was is standing, and a standing
  // frame is always drawn exactly as the frame drawn whole.
  const bool stood = have_last_ && v == last_view_;
  last_view_ = v;
  have_last_ = true;
  anew = anew || renderer_.settling();
  if (anew) end_glide();  // its picture was drawn for another size or from other textures

  // Draws the list (its parts; none: whole) where the window's picture is kept, and presents.
  auto put = [&](const DrawList& list, const std::vector<SDL_Rect>& parts) {
    if (keeps_pixels_) {
      renderer_.draw(list, parts);
    } else if (no_picture_) {
      renderer_.draw(list);
    } else {
      SDL_SetRenderTarget(r_, picture_);
      renderer_.draw(list, parts);
      SDL_SetRenderTarget(r_, nullptr);
      SDL_RenderCopy(r_, picture_, nullptr, nullptr);
    }
    SDL_RenderPresent(r_);
  };
  std::vector<SDL_Rect> parts;
  bool whole = anew, glide_ended = false;
  if (!whole && layer_.tex) {
    // A glide goes on until the view stands, through the camera's last creep toward its goal,
    // whose frames then cost nothing: the picture shows where the creep cannot be seen.
    bool presented = false;
    if (!stood && glide(frame, ow, oh, presented)) return presented;
    end_glide();
    whole = glide_ended = true;
  } else if (!whole && have_shown_ && !(v == shown_.view)) {
    const View& a = shown_.view;
    const double s = fit_view(a, ow, oh).scale;
    const bool creep = v.w == a.w && v.h == a.h && std::fabs(v.left() - a.left()) * s < kCreep &&
                       std::fabs(v.top() - a.top()) * s < kCreep;
    if (creep && !stood) {
      // Drawn as the view the window shows places it, until the view stops.
      if (changed_parts(frame, a, ow, oh, parts)) {
        if (parts.empty()) return false;
        shown_.items = frame.items;
        shown_.surround = frame.surround;
        put(shown_, parts);
        return true;
      }
      whole = true;
    } else if (!stood && keeps_pixels_ && begin_glide(frame, ow, oh)) {
      bool presented = false;
      if (glide(frame, ow, oh, presented)) return presented;
      end_glide();
      whole = true;
    } else {
      whole = true;
    }
  } else if (!whole) {
    whole = !changed_parts(frame, v, ow, oh, parts);
  }
  if (!whole && parts.empty()) return false;  // the same picture: nothing to do
  put(frame, whole ? std::vector<SDL_Rect>{} : parts);
  // The sprites of the screen the glide left were drawn into its picture until now.
  if (glide_ended) renderer_.let_go_unseen_sprites();
  shown_ = frame;
  placed_ = frame.view;
  have_shown_ = true;
  return true;
}

}  // namespace ic
