// The whole game in-process on the recording platform, for tests that play it frame by frame.
#pragma once
#include <memory>

#include "game.h"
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

}  // namespace ic::test
