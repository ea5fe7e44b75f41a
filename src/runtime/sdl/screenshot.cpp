// The screenshot of a recorded frame: the window's Renderer on a software renderer over a
// surface of the display's size, saved as PNG. Needs no display server.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"

namespace ic {

// A software renderer over an RGBA surface, with its Renderer and their caches.
struct ScreenshotWriter::Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;

  Offscreen(int w, int h, const FontSet& fonts) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) draw = std::make_unique<Renderer>(renderer, fonts);
  }
  ~Offscreen() {
    draw.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  bool ok() const { return draw != nullptr; }
};

ScreenshotWriter::ScreenshotWriter(FontSet fonts) : fonts_(std::move(fonts)) {}
ScreenshotWriter::~ScreenshotWriter() = default;

bool ScreenshotWriter::drawn(const DrawList& frame, const Display& display) {
  if (display.width < 1 || display.height < 1 || display.width > kMaxDisplaySide || display.height > kMaxDisplaySide)
    return false;
  // Kept while the size stays the same, so a script's screenshots reuse the rasterised
  // sprites and glyphs.
  if (!cache_ || cache_->surface->w != display.width || cache_->surface->h != display.height) {
    cache_.reset();
    cache_ = std::make_unique<Offscreen>(display.width, display.height, fonts_);
    if (!cache_->ok()) {
      cache_.reset();
      return false;
    }
  }
  cache_->draw->draw(frame);
  SDL_RenderPresent(cache_->renderer);
  return true;
}

bool ScreenshotWriter::write(const DrawList& frame, const Display& display, const std::string& file) {
  return drawn(frame, display) && IMG_SavePNG(cache_->surface, file.c_str()) == 0;
}

std::vector<TextExtent> ScreenshotWriter::measure(const DrawList& frame, const Display& display) {
  std::vector<TextExtent> out;
  const bool ok = drawn(frame, display);
  for (const DrawItem& item : frame.items)
    if (const auto* t = std::get_if<DrawText>(&item.cmd)) out.push_back(ok ? cache_->draw->extent(*t) : TextExtent{});
  return out;
}

}  // namespace ic
