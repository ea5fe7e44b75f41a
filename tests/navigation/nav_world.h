// A small world for the navigation tests: the game's sprites, the camera on the main screen,
// swipe_control, a gate opener that stands in for limit_click, and fake shop lists that log
// the scroll requests they get. Placed entities are added by each test.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_world.h"
#include "kinds.h"
#include "navigation/camera.h"
#include "navigation/screens.h"
#include "ui/scroll_request.h"
#include "navigation/swipe_control.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"

namespace ic::test {

// Reopens the input gate the way the game's gate does: two steps after it closed.
class GateOpener : public GameEntity {
 public:
  static constexpr const char* kKind = "gate_opener";
  void on_create() override { state().limit_clicks = 0; }
  void on_step() override {
    if (state().limit_clicks == 1 && ++steps > 1) {
      steps = 0;
      state().limit_clicks = 0;
    }
  }
  int steps = 0;
};

struct ScrollCall {
  std::string list;
  ScrollDirection dir;
};

// A shop list as far as swipes see it: it only records the requests.
template <const char* Kind>
class FakeList : public GameEntity, public ScrollTarget {
 public:
  static constexpr const char* kKind = Kind;
  bool scroll_request(ScrollDirection d) override {
    if (log) log->push_back({kKind, d});
    return true;
  }
  bool area(Rect&) const override { return false; }
  std::vector<ScrollCall>* log = nullptr;
};
inline constexpr char kMpsCont[] = "mps_cont";
inline constexpr char kMpcCont[] = "mpc_cont";
inline constexpr char kOfmCont[] = "ofm_cont";

class NavWorld {
 public:
  explicit NavWorld(std::function<void(World&)> extra = {}, Display display = {405, 720, 6})
      : device(saves, 1000, display) {
    World::Config config;
    config.factory = make_kind;
    config.known_kind = is_kind_name;
    config.game = &state;
    config.keep_sound_log = true;
    config.place = [this, extra](World& w) {
      w.create<Camera>(1000, 1080);
      w.create<GateOpener>(0, 0);
      w.create<FakeList<kMpsCont>>(1370, 850).log = &scrolls;
      w.create<FakeList<kMpcCont>>(1770, 850).log = &scrolls;
      w.create<FakeList<kOfmCont>>(570, 850).log = &scrolls;
      if (extra) extra(w);
      w.create<SwipeControl>(0, 0);
    };
    world = std::make_unique<World>(platform, game_assets().sprites, game_assets().paths, std::move(config));
    world->start();
  }

  Camera& camera() { return *find_camera(*world); }
  SwipeControl& swipe() { return *world->first<SwipeControl>(); }
  GameState& s() { return state; }

  // Puts the camera at rest on the screen centred at (x, y).
  void stand_on(double x, double y) {
    Camera& c = camera();
    c.x = c.xTo = x;
    c.y = c.yTo = y;
    world->view().x = x;
    world->view().y = y;
  }

  InputFrame at(double x, double y) const {
    InputFrame in;
    world->world_to_display(x, y, in.x, in.y);
    return in;
  }
  void frames(int n = 1) {
    for (int k = 0; k < n; ++k) world->frame(InputFrame{});
  }
  void press(double x, double y) {
    InputFrame in = at(x, y);
    in.pressed = in.down = true;
    world->frame(in);
  }
  void hold(double x, double y) {
    InputFrame in = at(x, y);
    in.down = true;
    world->frame(in);
  }
  void release(double x, double y) {
    InputFrame in = at(x, y);
    in.released = true;
    world->frame(in);
  }
  void key(Nav k) {
    InputFrame in;
    in.nav = k;
    world->frame(in);
  }
  // A straight stroke of (dx, dy) from (x, y) that lasts `frames` frames, the press frame and
  // the release frame included; the finger moves evenly in between.
  void stroke(double x, double y, double dx, double dy, int frames) {
    press(x, y);
    for (int f = 1; f < frames - 1; ++f) hold(x + dx * f / (frames - 1), y + dy * f / (frames - 1));
    release(x + dx, y + dy);
  }

  // Sounds started since the last call.
  std::vector<World::SoundStart> sounds() { return world->take_sound_log(); }

  std::vector<ScrollCall> scrolls;
  GameState state;
  MemorySaveStore saves;
  HeadlessDevice device;
  RecordingAudio& audio = device.audio;
  FrameClock& clock = device.clock;
  Platform& platform = device.platform;
  std::unique_ptr<World> world;
};

}  // namespace ic::test
