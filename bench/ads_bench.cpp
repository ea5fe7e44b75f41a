// The cost of a frame of the whole game while the house advertisement card lies over it (the
// game runs on underneath, the card takes the pointer and draws on top), beside a plain frame.
#include <benchmark/benchmark.h>

#include "ads/ad_card.h"
#include "game.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/world.h"

namespace {

struct Game {
  Game() : device(saves, 0, ic::Display{1080, 1920, 6}) {
    static const ic::Assets assets = ic::load_assets();
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    device.ads.set_card(ic::house_ad_card());
    world = std::make_unique<ic::World>(device.platform, assets.sprites, assets.paths, ic::game_config(state, 1));
    world->start();
    for (int k = 0; k < 221; ++k) world->frame(ic::InputFrame{});  // the first advertisement is ready
  }
  void show_card() {
    ic::InputFrame press;
    world->world_to_display(1085, 945, press.x, press.y);  // the television
    press.pressed = press.released = true;
    world->frame(press);
  }
  ic::GameState state;
  ic::MemorySaveStore saves;
  ic::HeadlessDevice device;
  std::unique_ptr<ic::World> world;
};

void BM_FrameWithoutTheCard(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.world->frame(ic::InputFrame{});
}
BENCHMARK(BM_FrameWithoutTheCard);

void BM_FrameUnderTheCard(benchmark::State& state) {
  Game g;
  g.show_card();
  if (!g.device.ads.card_shown()) state.SkipWithError("the card did not show");
  ic::InputFrame tap;
  g.world->world_to_display(1000, 1110, tap.x, tap.y);
  tap.pressed = tap.released = true;
  long k = 0;
  for (auto _ : state) g.world->frame(k++ % 2 ? ic::InputFrame{} : tap);  // taps the card swallows
  state.counters["boost"] = g.state.video_boost;
}
BENCHMARK(BM_FrameUnderTheCard);

}  // namespace

BENCHMARK_MAIN();
