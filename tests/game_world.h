// The whole game in-process on the recording platform, for tests that play it frame by frame.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_card.h"
#include "game.h"
#include "runtime/headless/driver.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"

namespace ic::test {

// The game's sprites and paths, loaded once per test process.
inline const Assets& game_assets() {
  static const Assets a = load_assets();
  return a;
}

struct GameWorld {
  explicit GameWorld(Display display = {1080, 1920, 6}, double clock = 1000, std::uint64_t seed = 1)
      : device(saves, clock, display) {
    device.ads.set_card(house_ad_card());
    World::Config config = game_config(state, seed);
    config.keep_sound_log = true;  // as the headless front end has it, for the driver's dump
    world = std::make_unique<World>(platform, game_assets().sprites, game_assets().paths, std::move(config));
  }
  void start() { world->start(); }
  // A start without a save (and every restart after a reset) opens the tutorial over the main
  // screen, where its pages take every tap; tests of what lies under it close it first.
  void close_tutorial() {
    for (Entity* e : world->all_of("tut_01")) e->destroy();
    s().tutorial = 1;
  }

  // n frames with no input.
  void frames(int n) {
    for (int k = 0; k < n; ++k) world->frame(InputFrame{});
  }
  // One frame in which the pointer goes down (and up, if `release`) at world (x, y).
  void press(double x, double y, bool release = false) {
    InputFrame in;
    world->world_to_display(x, y, in.x, in.y);
    in.pressed = true;
    in.down = !release;
    in.released = release;
    world->frame(in);
  }
  void release(double x, double y) {
    InputFrame in;
    world->world_to_display(x, y, in.x, in.y);
    in.released = true;
    world->frame(in);
  }
  GameState& s() { return state; }
  int count(std::string_view kind) { return static_cast<int>(world->all_of(kind, true).size()); }

  GameState state;
  GameDriver game{state};  // what a driver run in-process reads and sets of the game
  MemorySaveStore saves;
  HeadlessDevice device;
  // The device's parts under the names the tests use.
  RecordingAudio& audio = device.audio;
  HouseAds& ads = device.ads;
  RecordingPortal& portal = device.portal;
  FrameClock& clock_ = device.clock;
  Platform& platform = device.platform;
  std::unique_ptr<World> world;
};

// The game through the driver, in-process, from a save that has seen the tutorial and earned
// nothing offline, so nothing covers the main screen (or from the save given; an empty one
// starts without a file). `script` returns the dumps, parsed.
// The entities of one kind in a driver's dump, and the texts one kind drew in a `texts` line.
inline std::vector<nlohmann::json> dumped(const nlohmann::json& dump, const std::string& kind) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& e : dump["entities"])
    if (e["kind"] == kind) out.push_back(e);
  return out;
}
inline std::vector<nlohmann::json> drawn(const nlohmann::json& texts, const std::string& kind) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& t : texts)
    if (t["kind"] == kind) out.push_back(t);
  return out;
}

struct GameRun {
  explicit GameRun(const std::string& save = "[save1]\ntutorial=1\nofm=0\n", Display display = {1080, 1920, 6},
                   std::uint64_t seed = 1)
      : g(display, 1000, seed) {
    if (!save.empty()) g.saves.files["Save.sav"] = save;
    g.start();
  }
  // `draw_every_frame`: build every frame's drawing, not only the frames whose picture is read.
  std::vector<nlohmann::json> script(const std::string& text, bool draw_every_frame = false) {
    std::istringstream in(text);
    std::ostringstream out, err;
    Driver d(*g.world, g.clock_, out, err, {}, &g.game);
    d.draw_only_what_is_read(!draw_every_frame);
    status = d.run(in);
    errors = err.str();
    std::vector<nlohmann::json> lines;
    std::istringstream printed(out.str());
    for (std::string l; std::getline(printed, l);) lines.push_back(nlohmann::json::parse(l));
    return lines;
  }
  GameWorld g;
  int status = 0;
  std::string errors;
};

}  // namespace ic::test
