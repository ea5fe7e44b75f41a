// The whole game in-process on the recording platform, for tests that play it frame by frame.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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
      : clock_(clock), platform{audio, saves, clock_, display, ads, portal} {
    world = std::make_unique<World>(platform, game_assets().sprites, game_assets().paths, game_config(seed));
  }
  void start() { world->start(); }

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
  GameState& s() { return world->state(); }
  int count(std::string_view kind) { return static_cast<int>(world->all_of(kind, true).size()); }

  RecordingAudio audio;
  MemorySaveStore saves;
  AdService ads;
  RecordingPortal portal;
  FrameClock clock_;
  Platform platform;
  std::unique_ptr<World> world;
};

// The game through the driver, in-process, from a save that has seen the tutorial and earned
// nothing offline, so nothing covers the main screen. `script` returns the dumps, parsed.
struct GameRun {
  GameRun() {
    g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
  }
  std::vector<nlohmann::json> script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    Driver d(*g.world, g.clock_, out, err);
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
