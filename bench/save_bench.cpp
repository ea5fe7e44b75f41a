// One whole save as the game makes it (the text of 136 keys, a temporary file, flush, rename,
// flush of the folder) on this machine's disk, and the parts of it: the text alone and a load.
// Run: build-*/bench_save_bench. Figures: the median and the 99th percentile of single saves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "runtime/file_save_store.h"
#include "runtime/headless/recording_platform.h"
#include "runtime/system_clock.h"
#include "runtime/world.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "ui/save_game.h"

namespace {

using namespace ic;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(k, v.size() - 1)];
}
double p99(const std::vector<double>& v) { return percentile(v, 0.99); }

// A game some hours in: fractions, grown prices, a few achievements.
void play_a_while(GameState& s) {
  ensure_tables(s);
  s.money = 123456789.37;
  s.lifetime_earning = 9876543210.5;
  s.session_earning = 555555.25;
  s.mpc = 1234.5;
  s.mps = 98765.4321;
  s.ofm = 240.96;
  s.number_of_taps = 23456;
  s.lifetime_number_of_taps = 123456;
  for (size_t r = 1; r <= 9; ++r) {
    s.MpcItems[r].times_bought = 17 + r;
    s.MpcItems[r].price = s.MpcItems[r].base_price * 3.7;
    s.MpcItems[r].multiplier = 1.5;
    s.MPSArray[r].times_bought = 9 + r;
    s.MPSArray[r].price = s.MPSArray[r].base_price * 2.9;
  }
  for (size_t r = 1; r <= 12; ++r) s.AchArray[r].achieved = 1;
}

struct Folder {
  Folder() {
    char tmpl[] = "/tmp/ironclick-bench-XXXXXX";
    dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

// `savegame` itself, into a real folder on disk: one iteration is one save.
void BM_SaveToDisk(benchmark::State& st) {
  Folder folder;
  FileSaveStore store(folder.dir);
  HeadlessDevice device(store, 86400);
  SpriteBank sprites;
  PathBank paths;
  GameState game;
  World::Config config;
  config.game = &game;
  World world(device.platform, sprites, paths, config);
  play_a_while(game);
  for (auto _ : st) {
    game.money += 1;  // every save writes new values
    savegame(world);
  }
}
BENCHMARK(BM_SaveToDisk)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The text of a save only, without the disk.
void BM_SaveText(benchmark::State& st) {
  GameState s;
  play_a_while(s);
  for (auto _ : st) {
    s.money += 1;
    benchmark::DoNotOptimize(save_text(s, 86400));
  }
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

// A start's load of that file from disk (it also keeps the backup copy, one more write).
void BM_LoadFromDisk(benchmark::State& st) {
  Folder folder;
  FileSaveStore store(folder.dir);
  GameState s;
  play_a_while(s);
  store.write(kSaveFile, save_text(s, 86400));
  for (auto _ : st) {
    GameState t;
    ensure_tables(t);
    benchmark::DoNotOptimize(load_save(t, store, 86400, 365 * 86400.0).away_gain);
  }
}
BENCHMARK(BM_LoadFromDisk)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", p99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
