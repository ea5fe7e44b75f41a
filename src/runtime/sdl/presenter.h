// Puts frames on the window frugally: a frame that shows what the window already shows is not
// drawn, and one that changes a little redraws only the part that changed, into a picture kept
// between frames, which is then presented whole.
#pragma once
#include <SDL.h>

#include "runtime/draw_list.h"
#include "runtime/sdl/renderer.h"

namespace ic {

class Presenter {
 public:
  Presenter(SDL_Renderer* r, Renderer& renderer) : r_(r), renderer_(renderer) {}
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Shows the frame; `anew` redraws it whole whatever it holds (a resize, an exposed window,
  // lost textures). Returns whether anything was presented.
  bool show(const DrawList& frame, bool anew);

 private:
  // The output rectangle that differs between the frame shown and `frame`; false when the
  // whole picture must be drawn again.
  bool changed_part(const DrawList& frame, int ow, int oh, SDL_Rect& part);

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
