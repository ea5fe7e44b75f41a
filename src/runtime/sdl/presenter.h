// Puts frames on the window frugally: a frame that shows what the window already shows is not
// drawn, and one that changes a little redraws only the parts that changed, into a picture kept
// between frames, which is then presented whole. While the view glides, the world it passes
// over is drawn once into a picture larger than the window, and each frame copies from it.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <span>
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
Unmatched unmatched_items(std::span<const DrawItem> was, std::span<const DrawItem> now);

// Rectangles that overlap or nearly touch, merged, and then the closest pairs merged until at
// most `most` are left. Empty rectangles are dropped.
std::vector<SDL_Rect> merge_parts(std::vector<SDL_Rect> parts, size_t most);

class Presenter {
 public:
  static constexpr size_t kMostParts = 8;  // separate parts redrawn in one frame
  // A view nearer than this many output pixels to the one the window shows counts as that one
  // while it is still moving: a camera creeping the last fraction of a pixel toward its goal
  // redraws no whole window. Once it stops, the frame is drawn at the view it stopped at. (A
  // glide's picture, where there is one, carries the creep itself until the view stops.)
  static constexpr double kCreep = 1.0 / 64;

  // `format` is the pixel format of what the renderer draws on; unknown: its window's.
  Presenter(SDL_Renderer* r, Renderer& renderer, Uint32 format = SDL_PIXELFORMAT_UNKNOWN)
      : r_(r), renderer_(renderer), format_(format) {}
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Shows the frame; `anew` redraws it whole whatever it holds (a resize, an exposed window,
  // lost textures). Returns whether anything was presented.
  bool show(const DrawList& frame, bool anew);

  // The view the window's picture is drawn through: the frame's own once its view stands; while
  // the view moves, one within half an output pixel of it (where the glide began, moved by whole
  // output pixels, or the view a creeping camera counts as).
  const View& placed_view() const { return placed_; }
  // Whether the window is put together from a glide's picture, and that picture's bytes.
  bool gliding() const { return layer_.tex != nullptr; }
  // While gliding, how its picture is placed: the frame's items but its last `over` drawn
  // through `anchor` and `fit` into a w x h picture that holds `reach` of the world; the window's
  // pixel (x, y) shows the picture's (x + from_x, y + from_y), with the `over` items laid over it
  // as the frame's own view places them.
  struct GlidePlacement {
    View anchor, reach;
    Fit fit;
    int w = 0, h = 0, from_x = 0, from_y = 0;
    size_t over = 0;
  };
  GlidePlacement glide_placement() const;
  size_t glide_bytes() const { return layer_.tex ? size_t{4} * static_cast<size_t>(layer_.w) * layer_.h : 0; }

 private:
  // The world around the view as the view stood when a glide began (`anchor`), drawn into a
  // texture with the window's scale: its pixel (0, 0) is the window's (org_x, org_y) at the
  // anchor. A view moved by (dx, dy) output pixels from the anchor shows the texture's pixels
  // from its port's place moved by (dx, dy), rounded to whole pixels.
  struct Layer {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    View anchor;
    Fit fit;  // the window's fit at the anchor, moved to the texture's corner
    int org_x = 0, org_y = 0;
    SDL_Rect drawn{};              // what of it is drawn so far, one rectangle
    std::vector<SDL_Rect> owed;    // parts of it off the window that changed since
    std::vector<DrawItem> items;   // the items as drawn into it
    std::vector<DrawItem> over;    // the last items, which move with the view, laid over it
    View last;                     // the view of the frame before
    int nx = 0, ny = 0;            // the offset the window shows it at
  };

  // The output rectangles that differ between the frame shown and `frame` as `view` places
  // both (none: the same picture); false when the whole picture must be drawn again.
  bool changed_parts(const DrawList& frame, const View& view, int ow, int oh, std::vector<SDL_Rect>& parts);
  // The changed parts grown to take whole every item that a part would cut differently from
  // the item drawn whole; then joined again.
  // The items are placed by `v` and `fit` into `within` (at 0, 0); ow x oh is the window's size.
  void take_inexact_whole(std::span<const DrawItem> items, const std::vector<DrawItem>* surround, const View& v,
                          const Fit& fit, int ow, int oh, std::vector<SDL_Rect>& parts, const SDL_Rect& within);
  // A frame whose view moved, put together from the glide's picture (begun here if need be);
  // false when it cannot be, and the frame must be drawn whole.
  bool glide(const DrawList& frame, int ow, int oh, bool& presented);
  bool begin_glide(const DrawList& frame, int ow, int oh);
  void end_glide();
  View layer_reach() const;  // the part of the world the glide's picture holds

  SDL_Renderer* r_;
  Renderer& renderer_;
  Uint32 format_;
  SDL_Texture* picture_ = nullptr;  // what the window shows, kept between frames
  int pw_ = 0, ph_ = 0;
  bool no_picture_ = false;    // the renderer cannot draw into a texture: whole frames
  bool keeps_pixels_ = false;  // the window keeps its pixels between frames (software)
  bool checked_ = false;
  DrawList shown_;  // what the window shows, its view the one it was drawn through
  bool have_shown_ = false;
  View placed_;
  View last_view_;  // the view of the frame before, shown or not
  bool have_last_ = false;
  Layer layer_;
};

}  // namespace ic
