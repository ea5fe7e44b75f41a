// The window: SDL set-up, the platform of a real device, and the loop that runs the game at
// exactly 60 frames a second and draws after each turn.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "runtime/sdl/front.h"
#include "runtime/sdl/online_services.h"
#include "runtime/sdl/pointer_input.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/system_clock.h"

namespace ic {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMaxCatchUp = 5;  // after a stall, the game runs at most this many frames at once

// SDL's own pieces, released in the reverse order of their making.
struct Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Sdl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// Window points to renderer pixels: on a high-density screen one point is several pixels.
struct PixelRatio {
  double x = 1, y = 1;
  void update(SDL_Window* w, SDL_Renderer* r) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetRendererOutputSize(r, &pw, &ph);
    x = ww > 0 && pw > 0 ? double(pw) / ww : 1;
    y = wh > 0 && ph > 0 ? double(ph) / wh : 1;
  }
};

// The first pointer: the left mouse button, or the first finger that touches.
class PointerEvents {
 public:
  PointerEvents(PointerInput& in, SDL_Renderer* r, const PixelRatio& ratio) : in_(in), r_(r), ratio_(ratio) {}

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch already speaks for itself; SDL's mouse copy of it would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_ >= 0) return;
        if (e.type == SDL_MOUSEBUTTONDOWN) in_.press(e.button.x * ratio_.x, e.button.y * ratio_.y);
        else in_.release(e.button.x * ratio_.x, e.button.y * ratio_.y);
        return;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) return;
        in_.move(e.motion.x * ratio_.x, e.motion.y * ratio_.y);
        return;
      case SDL_FINGERDOWN:
        if (finger_ >= 0 || in_.down()) return;
        finger_ = e.tfinger.fingerId;
        in_.press(fx(e.tfinger.x), fy(e.tfinger.y));
        return;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == finger_) in_.move(fx(e.tfinger.x), fy(e.tfinger.y));
        return;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId != finger_) return;
        finger_ = -1;
        in_.release(fx(e.tfinger.x), fy(e.tfinger.y));
        return;
      case SDL_KEYDOWN:
        if (e.key.repeat) return;
        switch (e.key.keysym.scancode) {
          case SDL_SCANCODE_ESCAPE:
          case SDL_SCANCODE_BACKSPACE:
          case SDL_SCANCODE_AC_BACK: in_.back(); return;
          // Screen moves on the desktop: the arrows, or A, D, W, S where the keys sit.
          case SDL_SCANCODE_LEFT:
          case SDL_SCANCODE_A: in_.nav(Nav::left); return;
          case SDL_SCANCODE_RIGHT:
          case SDL_SCANCODE_D: in_.nav(Nav::right); return;
          case SDL_SCANCODE_UP:
          case SDL_SCANCODE_W: in_.nav(Nav::up); return;
          case SDL_SCANCODE_DOWN:
          case SDL_SCANCODE_S: in_.nav(Nav::down); return;
          default: return;
        }
      default: return;
    }
  }

 private:
  // Finger positions come as fractions of the window.
  double fx(float f) const { return f * out_w(); }
  double fy(float f) const { return f * out_h(); }
  int out_w() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
  }
  int out_h() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
  }

  PointerInput& in_;
  SDL_Renderer* r_;
  const PixelRatio& ratio_;
  SDL_FingerID finger_ = -1;
};

}  // namespace

int run_window(const WindowOptions& options) {
  if (!options.saves) {
    std::fputs("no save folder given\n", stderr);
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse stays a mouse
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  Sdl sdl;
  int w = std::max(1, options.width), h = std::max(1, options.height);
  sdl.window = SDL_CreateWindow("Ironclick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return 1;
  }

  SdlAudio audio;  // silent if there is no device
  SystemClock device_clock;
  OnlineServices online = connect_online_services();
  Display display;
  SDL_GetRendererOutputSize(sdl.renderer, &display.width, &display.height);
  display.os_type = 6;
  Platform platform{audio, *options.saves, options.clock ? *options.clock : device_clock, display, *online.ads,
                    *online.portal};
  SpriteBank no_sprites;
  PathBank no_paths;
  World world(platform, options.sprites ? *options.sprites : no_sprites, options.paths ? *options.paths : no_paths,
              options.world);
  Renderer renderer(sdl.renderer);
  renderer.prefetch_offscreen();
  PixelRatio ratio;
  ratio.update(sdl.window, sdl.renderer);
  PointerInput input;
  PointerEvents pointer(input, sdl.renderer, ratio);

  world.start();

  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double tick = freq / kFramesPerSecond;  // counter units per frame
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = tick;  // the first frame runs at once

  bool quit = false;
  while (!quit && !world.ended()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
        quit = true;  // the close button, or SIGINT / SIGTERM
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GetRendererOutputSize(sdl.renderer, &platform.display.width, &platform.display.height);
        ratio.update(sdl.window, sdl.renderer);
      } else if (e.type == SDL_RENDER_DEVICE_RESET) {
        renderer.forget_textures();  // the device lost them; they are made again on use
      } else {
        pointer.handle(e);
      }
    }
    if (quit) break;

    Uint64 now = SDL_GetPerformanceCounter();
    owed += static_cast<double>(now - last);
    last = now;
    int ran = 0;
    while (owed >= tick && ran < kMaxCatchUp && !world.ended()) {
      world.frame(input.take());
      owed -= tick;
      ++ran;
    }
    if (owed >= tick) owed = std::fmod(owed, tick);  // a long stall is forgotten, not raced through
    if (ran > 0 && !world.ended()) {
      renderer.draw(world.last_frame());
      SDL_RenderPresent(sdl.renderer);
    }
    // Sleep until the next frame is due: whole milliseconds, at least one, so the loop never
    // spins; a wake-up a little early only sleeps once more.
    double wait_ms = (tick - owed) / freq * 1000;
    SDL_Delay(static_cast<Uint32>(std::clamp(std::floor(wait_ms), 1.0, 1000.0 / kFramesPerSecond)));
  }
  world.end_game();  // the game-end handlers save; nothing happens if the game already ended
  return 0;
}

}  // namespace ic
