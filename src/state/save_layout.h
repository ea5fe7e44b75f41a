// The save file's layout as one table: every key, the value it holds, its default and the
// values it may take. Saving, loading, the key order and the resets' rows are all read from it.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

struct GameState;

// The values a key may take. A value outside its range loads as the key's default, so a
// hand-edited or damaged file cannot make a rate negative or a total fall.
enum class SaveRange {
  any,           // the save's second of the year: the offline count bounds it
  not_negative,  // balances, rates and prices
  count,         // whole and not negative: taps, purchases, fights, angels
  flag,          // 0 or 1
  color,         // 1 white, 2 black, 3 yellow
  cycle,         // whole, 0 to 19
  multiplier,    // 1 or more: it starts at 1 and only grows
};
bool in_range(SaveRange r, double v);

// A key of one value. `place` is null for "time", which is the clock's, not the state's.
struct SingleKey {
  std::string_view key;
  double& (*place)(GameState&);
  double fallback;
  SaveRange range;
};

// One cell of each row of a group; the key is prefix + number + suffix ("mpc3_price").
struct CellKey {
  std::string_view suffix;
  double& (*place)(GameState&, std::size_t row);
  double (*fallback)(const GameState&, std::size_t row);
  SaveRange range;
};

// A run of table rows saved alike: for each row in turn, its cells in the order given. Key
// numbers count from 1 at the first row. The resets set every cell of a group to its default,
// but for groups that the ascension keeps.
struct RowGroup {
  std::string_view prefix;
  std::size_t first_row, last_row;
  std::span<const CellKey> cells;
  bool kept_by_ascension;
};

std::span<const SingleKey> single_keys();
std::span<const RowGroup> row_groups();

// Every key in write order with its place in one state.
struct SaveSlot {
  std::string key;
  double* value;
  double fallback;
  SaveRange range;
};
std::vector<SaveSlot> save_slots(GameState& s, double* time);

// The keys in the order they are written.
const std::vector<std::string>& save_key_names();

}  // namespace ic
