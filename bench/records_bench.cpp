// The records card's chart over a history of 1000 hours of play (thinned as the game thins it),
// drawn into a frame's drawing as the card draws it every frame it is open; and the size of
// the file that history makes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "play/records.h"
#include "runtime/draw.h"
#include "state/game_state.h"

namespace {

ic::GameState thousand_hours() {
  ic::GameState s;
  ic::PlayerStats& p = s.records;
  for (long minute = 1; minute <= 1000 * 60; ++minute) {
    s.lifetime_earning = std::pow(1.0012, minute) * 1e3;  // the simulator's 1000 h reach about 1e30
    s.session_earning = s.lifetime_earning / 3;
    if (minute % 9000 == 0) ic::count_ascension(p);
    p.played_total = minute * 60.0 - 1.0 / 60;
    ic::count_play_frame(s);
  }
  return s;
}

void BM_RecordsChart1000Hours(benchmark::State& state) {
  const ic::GameState s = thousand_hours();
  ic::DrawList list;
  ic::Draw d;
  for (auto _ : state) {
    list.items.clear();
    d.begin(&list, ic::View{});
    ic::draw_records_chart(d, s.records, s.lifetime_earning, s.session_earning, s.settings.notation,
                           ic::Rect{858, 312, 1142, 500});
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["samples"] = static_cast<double>(s.records.history.size());
  state.counters["file_bytes"] = static_cast<double>(ic::stats_text(s.records).size());
  state.counters["draw_items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_RecordsChart1000Hours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
