// The achievement table (state/ach_table.h) and the prestige row as every start fills them, and
// the counter an achievement reads. The shop tables' rows are in tables.cpp.
#include <iterator>

#include "state/ach_table.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

namespace {
constexpr const char* kIcons[] = {"", "spr_ach_icon_1", "spr_ach_icon_2", "spr_ach_icon_3"};
constexpr const char* kPopups[] = {"", "spr_ach_popup_1", "spr_ach_popup_2", "spr_ach_popup_3"};

constexpr bool art_complete() {
  for (const Achievement& a : kAchievements)
    if (a.tier < 1 || a.tier > 3 ? !a.list_icon || !a.popup : false) return false;
  return true;
}
static_assert(art_complete(), "every row has a tier or its own art");

// Fillers stand at both ends only, every counter has its save group, and each counter's rows
// stand side by side: the save file numbers a group's flags in row order.
constexpr bool counters_in_runs() {
  const std::size_t n = std::size(kAchievements);
  if (kAchievements[0].counter != AchCounter::none || kAchievements[n - 1].counter != AchCounter::none) return false;
  for (std::size_t r = 1; r + 1 < n; ++r) {
    const AchCounter c = kAchievements[r].counter;
    // Compared by value: a sanitizer build cannot take a pointer's test against null as constant.
    bool grouped = false;
    for (const AchCounterRow& g : kAchCounters) grouped = grouped || g.counter == c;
    if (!grouped) return false;
    if (c == kAchievements[r - 1].counter) continue;
    for (std::size_t q = 0; q < r; ++q)
      if (kAchievements[q].counter == c) return false;
  }
  return true;
}
static_assert(counters_in_runs(), "fillers at both ends; each counter's rows side by side");
}  // namespace

double ach_quantity(const GameState& s, int row) {
  if (row < kFirstAch || row > kLastAch) return 0;
  const AchCounterRow* c = ach_counter(kAchievements[row].counter);
  return c ? s.*c->value : 0;
}

void fill_ach_array(GameState& s) {
  s.AchArray.clear();
  for (const Achievement& a : kAchievements) {
    const bool tiered = a.tier >= 1 && a.tier <= 3;
    AchRow row;
    row.title = a.title;
    row.requirement = a.requirement;
    row.flavour = a.flavour;
    row.reward = a.reward;
    row.achieved = 0;
    row.list_icon = tiered ? kIcons[a.tier] : a.list_icon;
    row.popup_sprite = tiered ? kPopups[a.tier] : a.popup;
    row.threshold = a.threshold;
    s.AchArray.push_back(std::move(row));
  }
}

// Leaves exactly one row whatever was there before; the save slots and both resets address it as
// index 0.
void fill_perma_u_array(GameState& s) {
  PermaURow row;
  row.name = "Pemo Angels";
  row.growth_base = 2.5;
  // Of this row, just the unclaimed and claimed counts are saved. These zeros hold until a load
  // replaces them, and stand on a first start.
  row.unclaimed = 0;
  row.one = 1;
  row.description = "grants additional currency after restarting";
  row.claimed = 0;
  s.PermaUArray.assign(1, row);
}

}  // namespace ic
