// The whole game in a benchmark: started from a save that has seen the tutorial and earned
// nothing offline, on the recording platform.
#pragma once
#include <memory>

#include "game.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/world.h"

namespace bench {

inline constexpr const char* kSave = "[save1]\ntutorial=1\nofm=0\n";

struct Game {
  explicit Game(ic::Display d = ic::Display{1080, 1920, 6}) : device(saves, 0, d) {
    static const ic::Assets assets = ic::load_assets();
    saves.files["Save.sav"] = kSave;
    world = std::make_unique<ic::World>(device.platform, assets.sprites, assets.paths, ic::game_config(state, 1));
    world->start();
  }
  ic::GameState state;
  ic::MemorySaveStore saves;
  ic::HeadlessDevice device;
  std::unique_ptr<ic::World> world;
};

}  // namespace bench
