// The window: SDL set-up, the platform of a real device, and the loop that runs the game at
// exactly 60 frames a second and draws after each turn.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/sdl/desktop_identity.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/gl_probe.h"
#include "runtime/sdl/online_services.h"
#include "runtime/sdl/pointer_input.h"
#include "runtime/sdl/presenter.h"
#include "runtime/sdl/raster_worker.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/system_clock.h"

namespace ic {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMaxCatchUp = 5;  // after a stall, the game runs at most this many frames at once
constexpr double kProbeSeconds = 10;  // the longest the OpenGL probe may take before it is given up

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

// The window or the app leaves the player's sight: focus lost, minimised, hidden, or the
// system sending the app to the background (phones; also before a phone sleeps).
bool leaves_sight(const SDL_Event& e) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) return true;
  if (e.type != SDL_WINDOWEVENT) return false;
  return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
         e.window.event == SDL_WINDOWEVENT_HIDDEN;
}

// The desktop's "reduce animations" choice, where it keeps one we can read: GTK's settings file
// ("gtk-enable-animations=false", which GNOME and KDE both write). Anything else: no.
bool desktop_prefers_reduced_motion() {
  std::string dir;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) dir = x;
  else if (const char* h = std::getenv("HOME"); h && *h) dir = std::string(h) + "/.config";
  else return false;
  std::ifstream in(dir + "/gtk-3.0/settings.ini");
  for (std::string line; std::getline(in, line);) {
    line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; }),
               line.end());
    if (line == "gtk-enable-animations=false" || line == "gtk-enable-animations=0") return true;
  }
  return false;
}

// The system clipboard through SDL.
class SdlClipboard : public Clipboard {
 public:
  std::string text() override {
    if (!SDL_HasClipboardText()) return "";
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    SDL_free(t);
    return out;
  }
  bool set_text(std::string_view text) override { return SDL_SetClipboardText(std::string(text).c_str()) == 0; }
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
        // Ctrl (Cmd on a Mac) with C or V: the save out to the clipboard, or in from it.
        if (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
          if (e.key.keysym.sym == SDLK_c) in_.copy();
          if (e.key.keysym.sym == SDLK_v) in_.paste();
          return;
        }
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

int run_window(WindowOptions options) {
  if (!options.saves) {
    std::fputs("no save folder given\n", stderr);
    return 1;
  }
  GlProbe probe;  // asks beside us while SDL starts; made first, as the child is a fork
  map_large_blocks_alone();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse stays a mouse
  set_window_class(options.app_id);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  Sdl sdl;
  int w = std::max(1, options.width), h = std::max(1, options.height);
  sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  set_window_icon(sdl.window, options.icon_file);
  sdl.renderer = make_window_renderer(sdl.window, probe.verdict(kProbeSeconds));
  if (!sdl.renderer) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return 1;
  }

  SdlAudio audio(std::move(options.sounds));  // silent if there is no device
  SystemClock device_clock;
  Display display;
  SDL_GetRendererOutputSize(sdl.renderer, &display.width, &display.height);
  display.os_type = 6;
  display.prefers_reduced_motion = desktop_prefers_reduced_motion();
  OnlineServices online = connect_online_services(options.services, options.portal_file, options.ad_card, display);
  Platform platform{audio, *options.saves, options.clock ? *options.clock : device_clock, display, *online.ads,
                    *online.portal};
  SdlClipboard clipboard;
  platform.clipboard = &clipboard;
  platform.settings = options.settings;
  SpriteBank no_sprites;
  PathBank no_paths;
  World world(platform, options.sprites ? *options.sprites : no_sprites, options.paths ? *options.paths : no_paths,
              options.world);
  Renderer renderer(sdl.renderer, options.fonts);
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

  Presenter presenter(sdl.renderer, renderer);
  bool stale = true;  // the window must be drawn whatever the frame holds
  // For the window benchmark: the renderer drawn with, then frames run and presented, once a
  // second and at the end.
  const char* stats_env = std::getenv("IRONCLICK_FRAME_STATS");
  const bool stats = stats_env && *stats_env;
  if (SDL_RendererInfo info; stats && SDL_GetRendererInfo(sdl.renderer, &info) == 0)
    std::fprintf(stderr, "renderer %s\n", info.name);
  long presents = 0, reported = 0;
  bool quit = false;
  while (!quit && !world.ended()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
        quit = true;  // the close button, or SIGINT / SIGTERM
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GetRendererOutputSize(sdl.renderer, &platform.display.width, &platform.display.height);
        ratio.update(sdl.window, sdl.renderer);
        stale = true;
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        stale = true;
      } else if (leaves_sight(e)) {
        world.suspend();  // the game saves now: the process may not come back
      } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
        renderer.forget_textures();  // the device lost them; they are made again on use
        stale = true;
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
    // A frame that draws what the screen already shows is not drawn again: at rest the window
    // costs next to nothing. A resize, an exposed window or lost textures draw anew.
    if (ran > 0 && !world.ended()) {
      if (presenter.show(world.last_frame(), stale)) ++presents;
      stale = false;
    }
    if (stats && world.frame_count() - reported >= kFramesPerSecond) {
      reported = world.frame_count();
      std::fprintf(stderr, "frames %ld presented %ld\n", reported, presents);
    }
    // Sleep until the next frame is due: whole milliseconds, at least one, so the loop never
    // spins; a wake-up a little early only sleeps once more.
    double wait_ms = (tick - owed) / freq * 1000;
    SDL_Delay(static_cast<Uint32>(std::clamp(std::floor(wait_ms), 1.0, 1000.0 / kFramesPerSecond)));
  }
  world.end_game();  // the game-end handlers save; nothing happens if the game already ended
  if (stats) std::fprintf(stderr, "frames %ld presented %ld\n", world.frame_count(), presents);
  return 0;
}

}  // namespace ic
