// The cost of one frame of the whole game's logic (every entity's handlers and the recorded
// drawing), idle and while the player taps as fast as the gate lets them. A frame has
// 16.7 ms at 60 frames a second; rendering is measured separately in the window.
#include <benchmark/benchmark.h>

#include "game.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/world.h"

namespace {

struct Game {
  Game() : device(saves, 0, ic::Display{1080, 1920, 6}) {
    static const ic::Assets assets = ic::load_assets();
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    world = std::make_unique<ic::World>(device.platform, assets.sprites, assets.paths, ic::game_config(1));
    world->start();
  }
  ic::MemorySaveStore saves;
  ic::HeadlessDevice device;
  std::unique_ptr<ic::World> world;
};

void BM_IdleFrame(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.world->frame(ic::InputFrame{});
  state.SetLabel(std::to_string(g.world->entities().size()) + " entities");
}
BENCHMARK(BM_IdleFrame);

void BM_TappingFrame(benchmark::State& state) {
  Game g;
  ic::InputFrame tap;
  g.world->world_to_display(1000, 1110, tap.x, tap.y);
  tap.pressed = tap.released = true;
  long k = 0;
  for (auto _ : state) {
    g.world->frame(k++ % 2 ? ic::InputFrame{} : tap);
    g.device.audio.plays.clear();
  }
}
BENCHMARK(BM_TappingFrame);

}  // namespace

BENCHMARK_MAIN();
