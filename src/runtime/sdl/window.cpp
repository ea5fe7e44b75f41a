// The window: SDL set-up, the platform of a real device, and the loop that runs the game at
// exactly 60 frames a second (paced by FramePacer) and draws after each turn.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "runtime/sdl/desktop_identity.h"
#include "runtime/sdl/front.h"
#include "runtime/sdl/gl_probe.h"
#include "runtime/sdl/online_services.h"
#include "runtime/frame_pacer.h"
#include "runtime/key_map.h"
#include "runtime/pointer_input.h"
#include "runtime/sdl/presenter.h"
#include "runtime/sdl/raster_worker.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/system_clock.h"

namespace ic {

namespace {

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

// F11, or Alt+Enter: the window to the whole screen, or back.
bool toggles_fullscreen(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keysym& k = e.key.keysym;
  if (k.scancode == SDL_SCANCODE_F11) return true;
  return (k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER) && (k.mod & KMOD_ALT) &&
         !(k.mod & (KMOD_CTRL | KMOD_GUI));
}

void toggle_fullscreen(SDL_Window* w) {
  const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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

// The first pointer (the left mouse button, or the first finger that touches) and the keys.
class PointerEvents {
 public:
  PointerEvents(PointerInput& in, SDL_Renderer* r, const PixelRatio& ratio) : in_(in), r_(r), ratio_(ratio) {}

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch already speaks for itself; SDL's mouse copy of it would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || in_.touching()) return;
        if (e.type == SDL_MOUSEBUTTONDOWN) in_.press(e.button.x * ratio_.x, e.button.y * ratio_.y);
        else in_.release(e.button.x * ratio_.x, e.button.y * ratio_.y);
        return;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || in_.touching()) return;
        in_.move(e.motion.x * ratio_.x, e.motion.y * ratio_.y);
        return;
      case SDL_FINGERDOWN: in_.finger_down(e.tfinger.fingerId, fx(e.tfinger.x), fy(e.tfinger.y)); return;
      case SDL_FINGERMOTION: in_.finger_move(e.tfinger.fingerId, fx(e.tfinger.x), fy(e.tfinger.y)); return;
      case SDL_FINGERUP: in_.finger_up(e.tfinger.fingerId, fx(e.tfinger.x), fy(e.tfinger.y)); return;
      case SDL_KEYDOWN: key(e.key); return;
      case SDL_TEXTINPUT:
        if (const KeyRow* row = key_typed(e.text.text)) row->press(in_);
        return;
      default: return;
    }
  }

 private:
  void key(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    // Ctrl (Cmd on a Mac) with C or V: the save out to the clipboard, or in from it.
    if (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
      if (k.keysym.sym == SDLK_c) in_.copy();
      if (k.keysym.sym == SDLK_v) in_.paste();
      return;
    }
    if (const KeyRow* row = key_in_window(SDL_GetScancodeName(k.keysym.scancode))) row->press(in_);
  }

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
};

// The window's start: SDL, the window and its renderer. False, with a message, when one fails.
bool open_window(Sdl& sdl, const WindowOptions& options) {
  GlProbe probe;  // asks beside us while SDL starts; made first, as the child is a fork
  map_large_blocks_alone();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse stays a mouse
  set_window_class(options.app_id);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  int w = std::max(1, options.width), h = std::max(1, options.height);
  sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    std::fprintf(stderr, "cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  set_window_icon(sdl.window, options.icon_file);
  sdl.renderer = make_window_renderer(sdl.window, probe.verdict(kProbeSeconds));
  if (!sdl.renderer) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

// The window's milliseconds, from SDL's high-resolution counter.
double now_ms() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()) * 1000;
}

// One game in an open window: its platform, its world, and the loop's steps.
class WindowGame {
 public:
  WindowGame(Sdl& sdl, WindowOptions& options)
      : sdl_(sdl),
        audio_(options.make_sound ? SdlAudio(options.sound_count, std::move(options.make_sound), options.sound_order)
                                  : SdlAudio(std::move(options.sounds))),  // silent if there is no device
        display_(display_of(sdl.renderer)),
        online_(connect_online_services(options.services, options.portal_file, options.ad_card, display_)),
        platform_{audio_,      *options.saves,  options.clock ? *options.clock : device_clock_,
                  display_,    *online_.ads,    *online_.portal,
                  &clipboard_, options.settings},
        world_(platform_, options.sprites ? *options.sprites : no_sprites_, options.paths ? *options.paths : no_paths_,
               options.world),
        renderer_(sdl.renderer, options.fonts),
        pointer_(input_, sdl.renderer, ratio_),
        presenter_(sdl.renderer, renderer_) {
    if (!options.notices.empty()) platform_.notices = options.notices;
    platform_.speech = options.speech;
    // Only the presenter reads the window's frames: what the window cannot show is left out.
    std::array<double, 4> font_sizes{};
    for (size_t i = 0; i < font_sizes.size(); ++i) font_sizes[i] = options.fonts[i].size;
    world_.draw().set_culling(true, font_sizes);
    renderer_.prefetch_offscreen();
    ratio_.update(sdl.window, sdl.renderer);
    const char* stats_env = std::getenv("IRONCLICK_FRAME_STATS");
    stats_ = stats_env && *stats_env;
  }

  // Plays until the game ends or the window is closed.
  void play() {
    report_renderer();
    world_.start();
    pacer_.start(now_ms());
    while (!world_.ended()) {
      if (!read_events()) break;
      audio_.update();  // sounds made since the last turn, and those waiting for them
      if (run_due_frames() > 0 && !world_.ended()) present();
      report_once_a_second();
      sleep_until_due();
    }
    world_.end_game();  // the game-end handlers save; nothing happens if the game already ended
    if (stats_) std::fprintf(stderr, "frames %ld presented %ld\n", world_.frame_count(), presents_);
  }

 private:
  static Display display_of(SDL_Renderer* r) {
    Display d;
    SDL_GetRendererOutputSize(r, &d.width, &d.height);
    d.os_type = 6;
    d.prefers_reduced_motion = desktop_prefers_reduced_motion();
    return d;
  }

  // The events that came since the last turn. False when the window is closed.
  bool read_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) {
        return false;  // the close button, or SIGINT / SIGTERM
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GetRendererOutputSize(sdl_.renderer, &platform_.display.width, &platform_.display.height);
        ratio_.update(sdl_.window, sdl_.renderer);
        stale_ = true;
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        stale_ = true;
      } else if (toggles_fullscreen(e)) {
        toggle_fullscreen(sdl_.window);  // the size change that follows redraws
      } else if (leaves_sight(e)) {
        world_.suspend();  // the game saves now: the process may not come back
      } else if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET) {
        renderer_.forget_textures();  // the device lost them; they are made again on use
        stale_ = true;
      } else {
        pointer_.handle(e);
      }
    }
    return true;
  }

  int run_due_frames() {
    int due = pacer_.due(now_ms()), ran = 0;
    for (; ran < due && !world_.ended(); ++ran) world_.frame(input_.take());
    return ran;
  }

  // A frame that draws what the screen already shows is not drawn again: at rest the window
  // costs next to nothing. A resize, an exposed window or lost textures draw anew.
  void present() {
    if (presenter_.show(world_.last_frame(), stale_) && ++presents_ == 1) report_first_present();
    stale_ = false;
  }

  // For the window benchmark: the renderer drawn with, then frames run and presented, once a
  // second and at the end.
  void report_renderer() {
    if (SDL_RendererInfo info; stats_ && SDL_GetRendererInfo(sdl_.renderer, &info) == 0)
      std::fprintf(stderr, "renderer %s\n", info.name);
  }
  // The wall-clock time of the first frame put on the window, for the benchmark's start-up.
  void report_first_present() {
    if (!stats_) return;
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "first present %lld.%06lld\n", static_cast<long long>(us.count() / 1000000),
                 static_cast<long long>(us.count() % 1000000));
  }
  void report_once_a_second() {
    if (!stats_ || world_.frame_count() - reported_ < FramePacer::kFramesPerSecond) return;
    reported_ = world_.frame_count();
    std::fprintf(stderr, "frames %ld presented %ld\n", reported_, presents_);
  }

  // Sleeps once, until the next frame is due (to the microsecond, not SDL_Delay's whole
  // milliseconds, which wake early and sleep again): one wake-up a frame.
  void sleep_until_due() {
    const double ms = std::clamp(pacer_.until_next_ms(), 0.05, FramePacer::kFrameMs);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
  }

  Sdl& sdl_;
  SdlAudio audio_;
  SystemClock device_clock_;
  Display display_;
  OnlineServices online_;
  SdlClipboard clipboard_;
  Platform platform_;
  SpriteBank no_sprites_;
  PathBank no_paths_;
  World world_;
  Renderer renderer_;
  PixelRatio ratio_;
  PointerInput input_;
  PointerEvents pointer_;
  Presenter presenter_;
  FramePacer pacer_;
  bool stale_ = true;  // the window must be drawn whatever the frame holds
  bool stats_ = false;
  long presents_ = 0, reported_ = 0;
};

}  // namespace

int run_window(WindowOptions options) {
  if (!options.saves) {
    std::fputs("no save folder given\n", stderr);
    return 1;
  }
  Sdl sdl;
  if (!open_window(sdl, options)) return 1;
  WindowGame game(sdl, options);
  game.play();
  return 0;
}

}  // namespace ic
