// The cost of one frame of the whole game's logic (every entity's handlers and the recorded
// drawing), idle and while the player taps as fast as the gate lets them. A frame has
// 16.7 ms at 60 frames a second; rendering is measured separately in the window.
#include <benchmark/benchmark.h>

#include <array>

#include "bench_game.h"

namespace {

using bench::Game;

void BM_IdleFrame(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.world->frame(ic::InputFrame{});
  state.SetLabel(std::to_string(g.world->entities().size()) + " entities");
}
BENCHMARK(BM_IdleFrame);

// The same as the window draws it: what lies off the view left out.
void BM_IdleFrameInWindow(benchmark::State& state) {
  Game g;
  std::array<double, 4> sizes{};
  const ic::FontSet fonts = ic::game_fonts();
  for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = fonts[i].size;
  g.world->draw().set_culling(true, sizes);
  for (auto _ : state) g.world->frame(ic::InputFrame{});
  state.SetLabel(std::to_string(g.world->last_frame().items.size()) + " items");
}
BENCHMARK(BM_IdleFrameInWindow);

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

// A rich late game with the shops at Max: every card works out, each frame, how many units the
// balance buys (thousands at this balance) and what they cost.
void BM_IdleFrameShopsAtMax(benchmark::State& state) {
  Game g;
  g.state.settings.buy_quantity = ic::kBuyMax;
  g.state.money = 1e300;
  for (auto _ : state) g.world->frame(ic::InputFrame{});
}
BENCHMARK(BM_IdleFrameShopsAtMax);

void BM_IdleFrameRich(benchmark::State& state) {
  Game g;
  g.state.money = 1e300;
  for (auto _ : state) g.world->frame(ic::InputFrame{});
}
BENCHMARK(BM_IdleFrameRich);

// One hour of play (216000 frames) as the headless driver runs it: the drawing is built only
// for frames whose picture is read, here none. Idle, and tapping at the gate's limit.
void hour(benchmark::State& state, bool tapping) {
  for (auto _ : state) {
    state.PauseTiming();
    Game g;
    g.world->set_drawing(false);
    ic::InputFrame tap;
    g.world->world_to_display(1000, 1110, tap.x, tap.y);
    tap.pressed = tap.released = true;
    state.ResumeTiming();
    for (long k = 0; k < 216000; ++k) {
      g.world->frame(tapping && k % 2 == 0 ? tap : ic::InputFrame{});
      if (k % 600 == 0) g.device.audio.plays.clear();
    }
    state.PauseTiming();
    state.counters["money"] = g.state.money;
    state.ResumeTiming();
  }
}
void BM_HourIdle(benchmark::State& state) { hour(state, false); }
void BM_HourTapping(benchmark::State& state) { hour(state, true); }
BENCHMARK(BM_HourIdle)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HourTapping)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
