// The screenshot of a recorded frame: the window's Renderer on a software renderer over a
// surface of the display's size, saved as PNG. Needs no display server.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "runtime/sdl/front.h"
#include "runtime/sdl/renderer.h"

namespace ic {

namespace {

// A software renderer over an RGBA surface, with its Renderer and their caches.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Renderer> draw;

  Offscreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) draw = std::make_unique<Renderer>(renderer);
  }
  ~Offscreen() {
    draw.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  bool ok() const { return draw != nullptr; }
};

}  // namespace

bool write_screenshot(const DrawList& frame, const Display& display, const std::string& file) {
  if (display.width < 1 || display.height < 1 || display.width > 16384 || display.height > 16384) return false;
  // Kept from call to call while the size stays the same, so a script's screenshots reuse the
  // rasterised sprites and glyphs. The only state the front end keeps outside a World: it
  // holds pixels, never game values.
  static std::unique_ptr<Offscreen> cache;
  if (!cache || cache->surface->w != display.width || cache->surface->h != display.height) {
    cache.reset();
    cache = std::make_unique<Offscreen>(display.width, display.height);
    if (!cache->ok()) {
      cache.reset();
      return false;
    }
  }
  cache->draw->draw(frame);
  SDL_RenderPresent(cache->renderer);
  return IMG_SavePNG(cache->surface, file.c_str()) == 0;
}

}  // namespace ic
