// The presenter: unchanged frames are skipped, changed ones redraw only their changed parts.
#include "runtime/sdl/presenter.h"

#include <algorithm>
#include <cstdint>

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

}  // namespace

Unmatched unmatched_items(const std::vector<DrawItem>& was, const std::vector<DrawItem>& now) {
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
  if (picture_) SDL_DestroyTexture(picture_);
}

bool Presenter::changed_parts(const DrawList& frame, int ow, int oh, std::vector<SDL_Rect>& parts) {
  // A moved view changes everything.
  if (!have_shown_ || !(frame.view == shown_.view)) return false;
  if (!(frame.surround == shown_.surround)) return false;  // the bars beside the view: rarely changed
  const Unmatched u = unmatched_items(shown_.items, frame.items);
  std::vector<SDL_Rect> boxes;
  boxes.reserve(u.was.size() + u.now.size());
  for (size_t i : u.was) boxes.push_back(renderer_.bounds(shown_.items[i], frame.view, ow, oh));
  for (size_t j : u.now) boxes.push_back(renderer_.bounds(frame.items[j], frame.view, ow, oh));
  const SDL_Rect out{0, 0, ow, oh};
  for (SDL_Rect& b : boxes)
    if (!SDL_IntersectRect(&b, &out, &b)) b = SDL_Rect{0, 0, 0, 0};
  parts = merge_parts(std::move(boxes), kMostParts);
  if (parts.empty()) return true;  // nothing on the window changed (most frames at rest)
  // A part that cuts through an item drawn scaled would draw that item's cut piece a little
  // differently from the item drawn whole: such items are taken into the part entire.
  std::vector<SDL_Rect> inexact;
  for (const auto* list : {&frame.items, &frame.surround})
    for (const DrawItem& item : *list)
      if (!renderer_.copies_exactly(item, frame.view, ow, oh)) {
        SDL_Rect b = renderer_.bounds(item, frame.view, ow, oh);
        if (SDL_IntersectRect(&b, &out, &b)) inexact.push_back(b);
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
  // Most of the window changed: one whole redraw is cheaper than its pieces.
  std::int64_t changed = 0;
  for (const SDL_Rect& p : parts) changed += area(p);
  return changed * 10 < std::int64_t{ow} * oh * 7;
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
  std::vector<SDL_Rect> parts;
  const bool whole = anew || renderer_.settling() || !changed_parts(frame, ow, oh, parts);
  if (!whole && parts.empty()) return false;  // the same picture: nothing to do

  if (keeps_pixels_) {
    renderer_.draw(frame, whole ? std::vector<SDL_Rect>{} : parts);
  } else if (no_picture_) {
    renderer_.draw(frame);
  } else {
    SDL_SetRenderTarget(r_, picture_);
    renderer_.draw(frame, whole ? std::vector<SDL_Rect>{} : parts);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderCopy(r_, picture_, nullptr, nullptr);
  }
  SDL_RenderPresent(r_);
  shown_ = frame;
  have_shown_ = true;
  return true;
}

}  // namespace ic
