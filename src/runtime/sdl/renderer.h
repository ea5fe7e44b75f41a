// Draws a frame's DrawList onto an SDL_Renderer: the view letterboxed into the output,
// sprites from SVG rasterised once, text from a glyph cache, health bars. The window and the
// screenshot both draw through this one class.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "runtime/draw_list.h"
#include "runtime/sdl/layout.h"
#include "runtime/sdl/raster_worker.h"

namespace ic {

inline constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

class Renderer {
 public:
  // Draws into `r`, which the caller owns and keeps alive longer than this. Fonts are read
  // from font_dir.
  explicit Renderer(SDL_Renderer* r, std::string font_dir = kFontDir);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the whole output to black and draws the frame into its letterboxed port.
  void draw(const DrawList& frame);

  // Texture pixels per world pixel, chosen on the first frame from the output scale. On a
  // graphics card it is a whole step (1, 2 or 3) and changes when the scale reaches another
  // step. A software renderer rasterises at the output scale itself (at most 3), because its
  // copies are several times cheaper than its scaled copies; after a resize it keeps the old
  // textures, scaled, until the new scale has held for half a second.
  double supersample() const { return s_; }
  bool exact() const { return exact_; }
  // Sprite frames rasterised so far.
  size_t sprite_textures() const { return sprites_.size(); }

  // Drops every texture and font; they are made again when next used.
  void forget_textures() { flush(); }

  // From now on, sprites drawn off the view are rasterised on a helper thread, so they are
  // ready when the camera comes to them (the window; a screenshot has no later frame).
  void prefetch_offscreen() {
    if (!worker_) worker_ = std::make_unique<RasterWorker>();
  }

 private:
  struct Glyph {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;     // texture size
    int xoff = 0, yoff = 0;  // where the texture sits from the pen and the line top
    double advance = 0;
  };
  struct FontFace {
    TTF_Font* font = nullptr;
    bool tried = false;
    int line_skip = 0;
    int ascent = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  void choose_supersample(double scale);
  void flush();
  SDL_Texture* sprite_texture(const std::string& file, double w, double h);
  void prefetch(const std::string& file, double w, double h);
  void adopt_prefetched();
  FontFace* face(Font f);
  const Glyph& glyph(FontFace& face, char32_t cp);

  void sprite(const DrawSprite& d, const View& v, const Fit& fit);
  void text(const DrawText& d, const View& v, const Fit& fit);
  void bar(const DrawBar& d, const View& v, const Fit& fit);

  SDL_Renderer* r_;
  std::string font_dir_;
  bool ttf_ = false;
  bool exact_ = false;  // rasterise at the output scale (software renderer)
  double s_ = 0;        // 0 until the first frame
  double pending_ = 0;  // a software renderer's new scale, waiting to hold
  int settled_ = 0;     // frames it has held
  std::unordered_map<std::string, SDL_Texture*> sprites_;  // null: the file would not load
  std::unique_ptr<RasterWorker> worker_;
  std::unordered_set<std::string> asked_;  // files handed to the worker at this raster size
  int generation_ = 0;                     // grows with every change of raster size
  std::array<FontFace, 4> fonts_;
};

}  // namespace ic
