// The window's class and icon.
#include "runtime/sdl/desktop_identity.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace ic {

void set_window_class(const std::string& app_id) {
  if (app_id.empty()) return;
  setenv("SDL_VIDEO_X11_WMCLASS", app_id.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", app_id.c_str(), 0);
}

void set_window_icon(SDL_Window* window, const std::string& svg_file) {
  if (!window || svg_file.empty()) return;
  SDL_RWops* in = SDL_RWFromFile(svg_file.c_str(), "rb");
  if (!in) return;
  // Big enough for a sharp task bar and switcher; the desktop scales it down.
  constexpr int kSize = 128;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, kSize, kSize);
  SDL_RWclose(in);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace ic
