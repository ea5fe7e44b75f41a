// A small world for runtime and driver tests: the recording platform, a frame clock, two test
// sprites and one path, and probe entities that log every handler call and run hooks given per
// entity. Nothing of the game itself is placed.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "ui/sound.h"

namespace ic::test {

class Probe;
// Per event ("create", "begin_step", "timer0", "pressed", "draw", …), an action after logging.
// A "draw" hook replaces the default drawing of the sprite.
using Hooks = std::map<std::string, std::function<void(Probe&)>, std::less<>>;

struct Call {
  long frame;
  std::string who, what;
};

class Probe : public Entity {
 public:
  static constexpr const char* kKind = "probe";
  std::string name;
  std::vector<Call>* log = nullptr;
  Hooks hooks;
  double value = 0;  // a plain instance value, to see that it is kept

  void event(const std::string& what) {
    log->push_back({world().frame_count(), name, what});
    if (auto it = hooks.find(what); it != hooks.end()) it->second(*this);
  }
  void vars(Vars& out) const override {
    out.emplace_back("name", name);
    out.emplace_back("value", value);
  }

  void on_create() override { event("create"); }
  void on_game_start() override { event("game_start"); }
  void on_begin_step() override { event("begin_step"); }
  void on_timer(int i) override { event("timer" + std::to_string(i)); }
  void on_back_key() override { event("back"); }
  void on_pressed() override { event("pressed"); }
  void on_held() override { event("held"); }
  void on_released() override { event("released"); }
  void on_step() override { event("step"); }
  // Drawing is const in the game; the probe still logs it and runs its hook, which may
  // record what it sees.
  void on_draw() const override {
    const_cast<Probe&>(*this).event("draw");
    if (!hooks.count("draw")) draw_self();
  }
  void on_game_end() override { event("game_end"); }
  void on_destroy() override { event("destroy"); }
};

// The same as a probe under another kind name, for kind iteration.
class Marker : public Probe {
 public:
  static constexpr const char* kKind = "marker";
};

class TestWorld {
 public:
  // spr_box: 40x20, origin (10, 5), four frames. spr_dot: 10x10, origin (0, 0), one frame.
  // path_l: (100, 100) → (130, 100) → (130, 140), 70 pixels long.
  // `band` and `slop`: the world's pointer band and tap slop (0: none).
  explicit TestWorld(std::function<void(TestWorld&)> place_fn = {}, Display display = {405, 720, 6}, double band = 0,
                     double slop = 0)
      : place(std::move(place_fn)), device(saves, 1000, display) {
    sprites.add({"spr_box", 40, 20, 10, 5, {"0", "1", "2", "3"}});
    sprites.add({"spr_dot", 10, 10, 0, 0, {"0"}});
    paths.add({"path_l", {{100, 100}, {130, 100}, {130, 140}}});
    World::Config config;
    config.game = &state;
    config.pointer_band = band;
    config.tap_slop = slop;
    config.sound_names.assign(std::begin(kSoundNames), std::end(kSoundNames));
    config.keep_sound_log = true;  // as the headless front end has it
    config.place = [this](World&) {
      if (place) place(*this);
    };
    config.factory = [this](std::string_view kind) -> std::pair<std::unique_ptr<Entity>, std::string_view> {
      std::unique_ptr<Probe> p;
      if (kind == Probe::kKind) p = std::make_unique<Probe>();
      else if (kind == Marker::kKind) p = std::make_unique<Marker>();
      else return {nullptr, std::string_view()};
      p->name = std::move(pending_name_);
      p->hooks = std::move(pending_hooks_);
      p->log = &calls;
      p->set_sprite(sprites.find("spr_box"));
      std::string_view k = kind == Probe::kKind ? Probe::kKind : Marker::kKind;
      return {std::move(p), k};
    };
    world = std::make_unique<World>(platform, sprites, paths, std::move(config));
  }
  TestWorld(const TestWorld&) = delete;

  // Creates a probe (or a marker) with a spr_box sprite; its create hook runs at once.
  Probe& spawn(std::string name, double x = 0, double y = 0, Hooks hooks = {}, std::string_view kind = "probe") {
    pending_name_ = std::move(name);
    pending_hooks_ = std::move(hooks);
    return *static_cast<Probe*>(world->create_kind(kind, x, y));
  }
  Probe* named(const std::string& name) {
    for (auto& e : world->entities())
      if (auto* p = dynamic_cast<Probe*>(e.get()); p && p->name == name && !p->destroyed()) return p;
    return nullptr;
  }

  void start() { world->start(); }
  void frames(int n = 1) {
    for (int k = 0; k < n; ++k) world->frame(InputFrame{});
  }
  // Input with the pointer at world (x, y); set the flags, then run it with frame().
  InputFrame at(double x, double y) const {
    InputFrame in;
    world->world_to_display(x, y, in.x, in.y);
    return in;
  }
  void frame(const InputFrame& in) { world->frame(in); }
  void press(double x, double y) {
    InputFrame in = at(x, y);
    in.pressed = in.down = true;
    frame(in);
  }
  void hold(double x, double y) {
    InputFrame in = at(x, y);
    in.down = true;
    frame(in);
  }
  void release(double x, double y) {
    InputFrame in = at(x, y);
    in.released = true;
    frame(in);
  }
  void tap(double x, double y) {  // down and up in one frame
    InputFrame in = at(x, y);
    in.pressed = in.released = true;
    frame(in);
  }

  // The frames in which `who` received `what`.
  std::vector<long> when(const std::string& who, const std::string& what) const {
    std::vector<long> out;
    for (auto& c : calls)
      if (c.who == who && c.what == what) out.push_back(c.frame);
    return out;
  }
  // "who:what" for every call in frame f, in order; only events named in `only` when given.
  std::vector<std::string> in_frame(long f, std::vector<std::string> only = {}) const {
    std::vector<std::string> out;
    for (auto& c : calls) {
      bool wanted = only.empty();
      for (auto& o : only) wanted = wanted || o == c.what;
      if (c.frame == f && wanted) out.push_back(c.who + ":" + c.what);
    }
    return out;
  }

  std::function<void(TestWorld&)> place;
  std::vector<Call> calls;
  GameState state;  // the driver tests' globals and tables
  MemorySaveStore saves;
  HeadlessDevice device;
  // The device's parts under the names the tests use.
  RecordingAudio& audio = device.audio;
  FrameClock& clock = device.clock;
  Platform& platform = device.platform;
  SpriteBank sprites;
  PathBank paths;
  std::unique_ptr<World> world;

 private:
  std::string pending_name_;
  Hooks pending_hooks_;
};

}  // namespace ic::test
