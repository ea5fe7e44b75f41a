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
// The offline gain is added to the totals flagged `gains_offline` once they are read.
struct SingleKey {
  std::string_view key;
  double& (*place)(GameState&);
  double fallback;
  SaveRange range;
  bool gains_offline = false;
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

// The whole layout: the single keys, then the groups of table cells, in write order.
struct SaveLayout {
  std::span<const SingleKey> singles;
  std::span<const RowGroup> groups;
};
SaveLayout save_layout();

std::span<const SingleKey> single_keys();
std::span<const RowGroup> row_groups();

// Every key of a layout in write order with its place in one state.
struct SaveSlot {
  std::string key;
  double* value;
  double fallback;
  SaveRange range;
  bool single;         // one of the single keys, not a table cell
  bool gains_offline;  // a total that the offline gain adds to
};
std::vector<SaveSlot> save_slots(GameState& s, double* time, const SaveLayout& layout = save_layout());

// The keys in the order they are written.
std::vector<std::string> key_names(const SaveLayout& layout);
const std::vector<std::string>& save_key_names();

}  // namespace ic
