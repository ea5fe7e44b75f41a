// The table of the save file's keys: the single values, then the cells of the equipment,
// grocery and gym rows, then the achievement flags (one group per counter of the achievement table).
#include "state/save_layout.h"

#include <array>
#include <cmath>
#include <iterator>

#include "state/ach_table.h"
#include "state/game_state.h"

namespace ic {

// Ties every save key to one double in GameState and derives the key names, defaults and write
// order from that single table. key_names and save_slots walk a layout in the same nested order
// (single keys, then group, row, cell), so the nth name belongs to the nth slot. The achievement
// groups are worked out at compile time from the achievement table. Slots point straight into the
// state, so its tables must be filled before save_slots runs and must not be resized while the
// slots are in use. in_range rejects NaN and infinities for every range, even `any`.
bool in_range(SaveRange r, double v) {
  if (!std::isfinite(v)) return false;
  // Only count and cycle need this: 2.5 fails as a count and 19.0 passes as a cycle. Flag and
  // color compare against exact values, which already rules out fractions.
  bool whole = v == std::trunc(v);
  switch (r) {
    case SaveRange::any: return true;
    case SaveRange::not_negative: return v >= 0;
    case SaveRange::count: return v >= 0 && whole;
    case SaveRange::flag: return v == 0 || v == 1;
    case SaveRange::color: return v == 1 || v == 2 || v == 3;
    case SaveRange::cycle: return v >= 0 && v <= 19 && whole;
    case SaveRange::multiplier: return v >= 1;
  }
  return false;
}

namespace {

using R = SaveRange;

// The order here is the order in the file. Each `place` returns a reference, so one entry serves
// both reading and writing, and the field behind it must be a double.
constexpr SingleKey kSingles[] = {
    {"taps", [](GameState& s) -> double& { return s.number_of_taps; }, 0, R::count},
    {"lifetime_taps", [](GameState& s) -> double& { return s.lifetime_number_of_taps; }, 0, R::count},
    {"money", [](GameState& s) -> double& { return s.money; }, 0, R::not_negative, true},
    {"lifetime", [](GameState& s) -> double& { return s.lifetime_earning; }, 0, R::not_negative, true},
    {"session", [](GameState& s) -> double& { return s.session_earning; }, 0, R::not_negative, true},
    {"mps", [](GameState& s) -> double& { return s.mps; }, 0, R::not_negative},
    {"mpc", [](GameState& s) -> double& { return s.mpc; }, 1, R::not_negative},
    {"ofm", [](GameState& s) -> double& { return s.ofm; }, 1, R::not_negative},
    {"time", nullptr, 0, R::any},
    {"fightswon", [](GameState& s) -> double& { return s.fights_won; }, 0, R::count},
    {"unclaimedangels", [](GameState& s) -> double& { return s.PermaUArray[0].unclaimed; }, 0, R::count},
    {"claimedangels", [](GameState& s) -> double& { return s.PermaUArray[0].claimed; }, 0, R::count},
    {"tutorial", [](GameState& s) -> double& { return s.tutorial; }, 1, R::flag},
    {"gym_unlocked", [](GameState& s) -> double& { return s.gym_unlocked; }, 0, R::flag},
    {"gym_items", [](GameState& s) -> double& { return s.gym_items; }, 0, R::count},
    {"groceries", [](GameState& s) -> double& { return s.groceries; }, 0, R::count},
    {"equipement", [](GameState& s) -> double& { return s.equipement; }, 0, R::count},
    {"sound", [](GameState& s) -> double& { return s.is_sound_on; }, 0, R::flag},
    {"color", [](GameState& s) -> double& { return s.biceps_color; }, 1, R::color},
};

// Takes the state and row only to match CellKey's `fallback` signature; both are ignored.
constexpr double zero(const GameState&, std::size_t) { return 0; }
// Multipliers need this instead of zero, because their range starts at 1 and a default of 0 would
// lie outside it.
constexpr double one(const GameState&, std::size_t) { return 1; }

// The price default is the row's own base_price, read when the slots are built; the other defaults
// are constants.
constexpr CellKey kEquipment[] = {
    {"_price", [](GameState& s, std::size_t r) -> double& { return s.MpcItems[r].price; },
     [](const GameState& s, std::size_t r) { return s.MpcItems[r].base_price; }, R::not_negative},
    {"_times_bought", [](GameState& s, std::size_t r) -> double& { return s.MpcItems[r].times_bought; }, zero,
     R::count},
    {"_cycle", [](GameState& s, std::size_t r) -> double& { return s.MpcItems[r].cycle; }, zero, R::cycle},
    {"_multiplier", [](GameState& s, std::size_t r) -> double& { return s.MpcItems[r].multiplier; }, one,
     R::multiplier},
};
constexpr CellKey kGroceries[] = {
    {"_price", [](GameState& s, std::size_t r) -> double& { return s.MPSArray[r].price; },
     [](const GameState& s, std::size_t r) { return s.MPSArray[r].base_price; }, R::not_negative},
    {"_times_bought", [](GameState& s, std::size_t r) -> double& { return s.MPSArray[r].times_bought; }, zero,
     R::count},
    {"_cycle", [](GameState& s, std::size_t r) -> double& { return s.MPSArray[r].cycle; }, zero, R::cycle},
    {"_multiplier", [](GameState& s, std::size_t r) -> double& { return s.MPSArray[r].multiplier; }, one,
     R::multiplier},
};
// Machines have no cycle or multiplier cell, so each row takes two keys where the other shop rows
// take four.
constexpr CellKey kMachines[] = {
    {"_price", [](GameState& s, std::size_t r) -> double& { return s.GymArray[r].price; },
     [](const GameState& s, std::size_t r) { return s.GymArray[r].base_price; }, R::not_negative},
    {"_times_bought", [](GameState& s, std::size_t r) -> double& { return s.GymArray[r].times_bought; }, zero,
     R::count},
};
constexpr CellKey kAchieved[] = {
    {"", [](GameState& s, std::size_t r) -> double& { return s.AchArray[r].achieved; }, zero, R::flag},
};

// The first and last row of each shop table are left out: equipment has rows 0 to 10 and saves 1
// to 9, the gym has 0 to 8 and saves 1 to 7. Moving an item to another row would hand it the saved
// values of the row it lands on.
constexpr RowGroup kShopGroups[] = {
    {"mpc", 1, 9, kEquipment, false},
    {"mps", 1, 9, kGroceries, false},
    {"ofm", 1, 7, kMachines, false},
};

// The achievements' flags: one group for each counter's run of rows in the achievement table.
constexpr std::size_t kAchGroupCount = [] {
  // Counts the rows where a new run begins: counters A, A, B give 2. The rule must match the one
  // that opens groups in kGroups, since that array is sized from this count.
  std::size_t n = 0;
  for (std::size_t r = kFirstAch; r <= kLastAch; ++r)
    if (r == kFirstAch || kAchievements[r].counter != kAchievements[r - 1].counter) ++n;
  return n;
}();

constexpr auto kGroups = [] {
  std::array<RowGroup, std::size(kShopGroups) + kAchGroupCount> out{};
  std::size_t g = 0;
  for (const RowGroup& shop : kShopGroups) out[g++] = shop;
  // The first row of a run opens a group and the following ones stretch it: rows 4, 5 and 6 with
  // one counter become {4, 4}, then {4, 5}, then {4, 6}. A counter split over two runs would open
  // two groups with the same prefix, both numbered from 1, and so repeat keys.
  for (std::size_t r = kFirstAch; r <= kLastAch; ++r) {
    const AchCounterRow* c = ach_counter(kAchievements[r].counter);
    if (r > kFirstAch && kAchievements[r].counter == kAchievements[r - 1].counter) {
      out[g - 1].last_row = r;
      continue;
    }
    out[g++] = RowGroup{c->save_prefix, r, r, kAchieved, c->kept_by_ascension};
  }
  return out;
}();

}  // namespace

// The spans view constants with static storage, so a returned layout stays valid for the whole
// run.
SaveLayout save_layout() { return {kSingles, kGroups}; }
std::span<const SingleKey> single_keys() { return kSingles; }
std::span<const RowGroup> row_groups() { return kGroups; }

// `time` is stored as a pointer and not read here. Row indexes are not checked, so each table must
// reach its group's last_row.
std::vector<SaveSlot> save_slots(GameState& s, double* time, const SaveLayout& layout) {
  // The game's own layout has its names built once; another (a test's) builds its own.
  std::vector<std::string> own;
  // Compares addresses and sizes, not contents: an equal copy of the table counts as another
  // layout and merely has its names built again.
  const bool standard = layout.singles.data() == std::data(kSingles) && layout.singles.size() == std::size(kSingles) &&
                        layout.groups.data() == kGroups.data() && layout.groups.size() == kGroups.size();
  // Both branches are lvalues, so the reference binds without copying the names; `own` is declared
  // outside to outlive this line.
  const std::vector<std::string>& names = standard ? save_key_names() : (own = key_names(layout));
  std::vector<SaveSlot> out;
  out.reserve(names.size());
  // Moves on by one for each slot pushed. A change to the loops below needs the same change in
  // key_names, or values would go under the wrong keys.
  size_t k = 0;
  for (const SingleKey& key : layout.singles)
    out.push_back({names[k++], key.place ? &key.place(s) : time, key.fallback, key.range, true, key.gains_offline});
  for (const RowGroup& g : layout.groups)
    for (size_t r = g.first_row; r <= g.last_row; ++r)
      for (const CellKey& c : g.cells)
        out.push_back({names[k++], &c.place(s, r), c.fallback(s, r), c.range, false, false});
  return out;
}

std::vector<std::string> key_names(const SaveLayout& layout) {
  std::vector<std::string> n;
  for (const SingleKey& key : layout.singles) n.emplace_back(key.key);
  // Numbers are relative to the group: with first_row 12, row 14 is written as 3. last_row is
  // included.
  for (const RowGroup& g : layout.groups)
    for (size_t r = g.first_row; r <= g.last_row; ++r)
      for (const CellKey& c : g.cells)
        n.push_back(std::string(g.prefix) + std::to_string(r - g.first_row + 1) + std::string(c.suffix));
  return n;
}

const std::vector<std::string>& save_key_names() {
  // Built once from the constant table above; it never changes afterwards.
  static const std::vector<std::string> names = key_names(save_layout());
  return names;
}

}  // namespace ic
