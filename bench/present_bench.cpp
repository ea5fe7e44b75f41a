// What the window's drawing costs on SDL's software renderer, frame by frame: the game's frame
// run, then put on a surface of the window's pixel format through the presenter (changed parts
// only), while the player taps the biceps 10 times a second. The window benchmark measures the
// same with the window system; this one shows the drawing alone, steadily enough to compare
// small changes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench_game.h"
#include "runtime/sdl/presenter.h"
#include "runtime/sdl/raster_worker.h"
#include "runtime/sdl/renderer.h"

namespace {

using bench::Game;

// The window's drawing, kept from one game to the next.
struct Window {
  explicit Window(ic::Display d) {
    ic::map_large_blocks_alone();  // as the window does
    // The window's own surface under X is 32-bit with no alpha.
    surface = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_RGB888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    draw = std::make_unique<ic::Renderer>(renderer, ic::game_fonts(), surface->format->format);
    presenter = std::make_unique<ic::Presenter>(renderer, *draw);
    draw->prefetch_offscreen();
    const ic::FontSet fonts = ic::game_fonts();
    for (size_t i = 0; i < font_sizes.size(); ++i) font_sizes[i] = fonts[i].size;
  }
  ~Window() {
    presenter.reset();
    draw.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<ic::Renderer> draw;
  std::unique_ptr<ic::Presenter> presenter;
  std::array<double, 4> font_sizes{};
};

// One frame in six taps the biceps (a press and its release), as 10 taps a second do, for
// the first 5.5 s of tapping after 5 s at rest, as in the window benchmark; then a new game
// starts from the same save (the window's drawing and its caches stay). Longer tapping
// sets off the streak's shake, which moves the view every frame.
void tapping(benchmark::State& state, ic::Display d, bool copies = true) {
  Window w(d);
  w.draw->keep_scaled_copies(copies);
  std::unique_ptr<Game> g;
  ic::InputFrame tap;
  constexpr long kRest = 300, kTapping = 330;
  long k = 0, frames = 0, presented = 0;
  auto frame = [&](bool tapping) {
    g->world->frame(tapping && k % 6 == 0 ? tap : ic::InputFrame{});
    ++k;
    g->device.audio.plays.clear();
    return w.presenter->show(g->world->last_frame(), false);
  };
  auto rest = [&] {
    g = std::make_unique<Game>(d);
    g->world->draw().set_culling(true, w.font_sizes);  // as the window's frames are
    g->world->world_to_display(1000, 1110, tap.x, tap.y);
    tap.pressed = tap.released = true;
    for (long r = 0; r < kRest; ++r) frame(false);
    k = 0;
  };
  rest();
  for (auto _ : state) {
    if (k == kTapping) {
      state.PauseTiming();
      rest();
      state.ResumeTiming();
    }
    presented += frame(true) ? 1 : 0;
    ++frames;
  }
  state.counters["copies"] = static_cast<double>(w.draw->scaled_copies());
  state.counters["copy_px"] = static_cast<double>(w.draw->scaled_pixels());
  state.counters["presented"] = benchmark::Counter(static_cast<double>(presented) / static_cast<double>(frames));
}

void BM_TappingWindow(benchmark::State& state) { tapping(state, ic::Display{405, 720, 6}); }
BENCHMARK(BM_TappingWindow)->Unit(benchmark::kMicrosecond);
// The same with every scaled sprite stretched by SDL each time it is drawn.
void BM_TappingWindowNoKeptCopies(benchmark::State& state) { tapping(state, ic::Display{405, 720, 6}, false); }
BENCHMARK(BM_TappingWindowNoKeptCopies)->Unit(benchmark::kMicrosecond);
void BM_TappingWindowTall(benchmark::State& state) { tapping(state, ic::Display{1080, 2400, 6}); }
// Two whole tapping runs, the second begun with the caches as the first left them.
BENCHMARK(BM_TappingWindowTall)->Unit(benchmark::kMicrosecond)->Iterations(660);

}  // namespace

BENCHMARK_MAIN();
