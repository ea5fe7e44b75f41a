// The presenter: unchanged frames are skipped, changed ones redraw only their changed part.
#include "runtime/sdl/presenter.h"

#include <algorithm>

namespace ic {

Presenter::~Presenter() {
  if (picture_) SDL_DestroyTexture(picture_);
}

bool Presenter::changed_part(const DrawList& frame, int ow, int oh, SDL_Rect& part) {
  // A moved view or another set of things drawn changes everything, or too much to follow.
  if (!have_shown_ || !(frame.view == shown_.view) || frame.items.size() != shown_.items.size()) return false;
  if (!(frame.surround == shown_.surround)) return false;  // the bars beside the view: rarely changed
  bool any = false;
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& now = frame.items[i];
    const DrawItem& was = shown_.items[i];
    if (now == was) continue;
    for (const DrawItem* item : {&was, &now}) {
      SDL_Rect b = renderer_.bounds(*item, frame.view, ow, oh);
      if (b.w <= 0 || b.h <= 0) continue;
      if (any) SDL_UnionRect(&part, &b, &part);
      else part = b;
      any = true;
    }
  }
  if (!any) part = SDL_Rect{0, 0, 0, 0};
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
  SDL_Rect part{0, 0, ow, oh};
  bool whole = anew || renderer_.settling() || !changed_part(frame, ow, oh, part);
  if (!whole && (part.w <= 0 || part.h <= 0)) return false;  // the same picture: nothing to do

  if (keeps_pixels_) {
    renderer_.draw(frame, whole ? nullptr : &part);
  } else if (no_picture_) {
    renderer_.draw(frame);
  } else {
    SDL_SetRenderTarget(r_, picture_);
    renderer_.draw(frame, whole ? nullptr : &part);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderCopy(r_, picture_, nullptr, nullptr);
  }
  SDL_RenderPresent(r_);
  shown_ = frame;
  have_shown_ = true;
  return true;
}

}  // namespace ic
