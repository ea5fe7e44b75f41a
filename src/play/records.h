// The player's records on the stats screen: the pill `stats_more` on the statistics card's
// footer, and the card `records_show` it opens over the screen with the records and a chart of
// the whole game (lifetime Gains over time played, on a log scale).
#pragma once
#include "runtime/draw.h"
#include "state/game_state.h"
#include "ui/game_entity.h"

namespace ic {

// Pressed look on the press, opens the records on the release, both through the input gate.
class StatsMore : public GameEntity {
 public:
  static constexpr const char* kKind = "stats_more";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
};

// The records: ten rows of numbers and the chart. A release on it closes it.
class RecordsShow : public GameEntity {
 public:
  static constexpr const char* kKind = "records_show";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_draw() const override;
};

// The chart of `p`'s history inside `area` (world pixels): a column for each slice of time
// played, as high as the lifetime Gains on a log scale, this run's in the HUD's lime and the
// runs before in grey, each ascension a gold mark; its amounts and times as labels.
void draw_records_chart(Draw& d, const PlayerStats& p, double lifetime_now, double run_now, Notation n, Rect area);

// The ten rows as (caption, value) for the card (and for anyone who reads them out).
struct RecordLine {
  const char* caption;
  std::string value;
};
std::vector<RecordLine> record_lines(const PlayerStats& p, Notation n);

}  // namespace ic
