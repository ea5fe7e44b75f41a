// Puts frames on the window frugally: a frame that shows what the window already shows is not
// drawn, and one that changes a little redraws only the parts that changed, into a picture kept
// between frames, which is then presented whole.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/sdl/renderer.h"

namespace ic {

// The items of two frames that have no partner in the other, partners matched in order (an
// item may only pair with an equal one, and pairs never cross), so that the picture outside
// the unmatched items' boxes is the same in both frames: an item added or taken away, or one
// that changed, is unmatched alone.
struct Unmatched {
  std::vector<size_t> was, now;  // indices into the older and the newer frame's items
};
Unmatched unmatched_items(const std::vector<DrawItem>& was, const std::vector<DrawItem>& now);

// Rectangles that overlap or nearly touch, merged, and then the closest pairs merged until at
// most `most` are left. Empty rectangles are dropped.
std::vector<SDL_Rect> merge_parts(std::vector<SDL_Rect> parts, size_t most);

class Presenter {
 public:
  static constexpr size_t kMostParts = 8;  // separate parts redrawn in one frame

  Presenter(SDL_Renderer* r, Renderer& renderer) : r_(r), renderer_(renderer) {}
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Shows the frame; `anew` redraws it whole whatever it holds (a resize, an exposed window,
  // lost textures). Returns whether anything was presented.
  bool show(const DrawList& frame, bool anew);

 private:
  // The output rectangles that differ between the frame shown and `frame` (none: the same
  // picture); false when the whole picture must be drawn again.
  bool changed_parts(const DrawList& frame, int ow, int oh, std::vector<SDL_Rect>& parts);

  SDL_Renderer* r_;
  Renderer& renderer_;
  SDL_Texture* picture_ = nullptr;  // what the window shows, kept between frames
  int pw_ = 0, ph_ = 0;
  bool no_picture_ = false;    // the renderer cannot draw into a texture: whole frames
  bool keeps_pixels_ = false;  // the window keeps its pixels between frames (software)
  bool checked_ = false;
  DrawList shown_;
  bool have_shown_ = false;
};

}  // namespace ic
