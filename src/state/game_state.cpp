// The game state's prestige factor, its rows' cells by column and its globals by name, for the
// driver and the dump.
#include "state/game_state.h"

#include "runtime/checked_int.h"

namespace ic {

// Worked out afresh on each call from the claimed angels of row 0, so it follows an ascension or a
// driver's edit at once. Waiting angels do not count, and an empty table counts as none claimed.
double GameState::prestige_factor() const {
  double claimed = PermaUArray.empty() ? 0 : PermaUArray[0].claimed;
  return prestige_factor_for(claimed);
}

namespace {
// Assigns and returns true, so a `set` below can write a field and report success in one
// expression. It makes no check of the value.
template <class T>
bool set_num(T& field, double v) {
  field = v;
  return true;
}
}  // namespace

// The column numbers are the table's interface to the driver and the dump, and `set` must use the
// same ones. Column 7 falls under `default`, so the caller has to keep c below `kColumns`, as
// `cells_of` does.
Cell MpcItem::cell(int c) const {
  switch (c) {
    case 0: return name;
    case 1: return base_price;
    case 2: return effect;
    case 3: return times_bought;
    case 4: return price;
    case 5: return icon;
    case 6: return cycle;
    default: return multiplier;
  }
}
// Name and icon, columns 0 and 5, are refused with false and the row stays as it was. Unlike in
// `cell`, the last column is spelled out, so a wrong number cannot overwrite the multiplier.
bool MpcItem::set(int c, double v) {
  switch (c) {
    case 1: return set_num(base_price, v);
    case 2: return set_num(effect, v);
    case 3: return set_num(times_bought, v);
    case 4: return set_num(price, v);
    case 6: return set_num(cycle, v);
    case 7: return set_num(multiplier, v);
    default: return false;
  }
}

// The order differs from `MpcItem`: here column 2 is times_bought, 3 the price and 4 the effect,
// where equipment has effect, times_bought and price. Column numbers cannot be carried over from
// one table to the other.
Cell MpsItem::cell(int c) const {
  switch (c) {
    case 0: return name;
    case 1: return base_price;
    case 2: return times_bought;
    case 3: return price;
    case 4: return effect;
    case 5: return icon;
    case 6: return cycle;
    default: return multiplier;
  }
}
bool MpsItem::set(int c, double v) {
  switch (c) {
    case 1: return set_num(base_price, v);
    case 2: return set_num(times_bought, v);
    case 3: return set_num(price, v);
    case 4: return set_num(effect, v);
    case 6: return set_num(cycle, v);
    case 7: return set_num(multiplier, v);
    default: return false;
  }
}

// Columns 1 to 5 run as in `MpsItem`, but 6 to 8 hold the decoration and its position in place of
// cycle and multiplier.
Cell GymItem::cell(int c) const {
  switch (c) {
    case 0: return name;
    case 1: return base_price;
    case 2: return times_bought;
    case 3: return price;
    case 4: return effect;
    case 5: return icon;
    case 6: return decoration;
    case 7: return deco_x;
    default: return deco_y;
  }
}
// Columns 0, 5 and 6 are refused. The decoration's position can be changed, the decoration itself
// cannot.
bool GymItem::set(int c, double v) {
  switch (c) {
    case 1: return set_num(base_price, v);
    case 2: return set_num(times_bought, v);
    case 3: return set_num(price, v);
    case 4: return set_num(effect, v);
    case 7: return set_num(deco_x, v);
    case 8: return set_num(deco_y, v);
    default: return false;
  }
}

Cell AchRow::cell(int c) const {
  switch (c) {
    case 0: return title;
    case 1: return requirement;
    case 2: return flavour;
    case 3: return reward;
    case 4: return achieved;
    case 5: return list_icon;
    case 6: return popup_sprite;
    default: return threshold;
  }
}
// Accepts the flag and the threshold alone. Setting `achieved` here changes the flag and pays no
// reward.
bool AchRow::set(int c, double v) {
  switch (c) {
    case 4: return set_num(achieved, v);
    case 7: return set_num(threshold, v);
    default: return false;
  }
}

Cell PermaURow::cell(int c) const {
  switch (c) {
    case 0: return name;
    case 1: return growth_base;
    case 2: return unclaimed;
    case 3: return one;
    case 4: return description;
    default: return claimed;
  }
}
// Columns 0 and 4 are refused. Writing column 5 of row 0 changes what `prestige_factor` returns
// from the next call on.
bool PermaURow::set(int c, double v) {
  switch (c) {
    case 1: return set_num(growth_base, v);
    case 2: return set_num(unclaimed, v);
    case 3: return set_num(one, v);
    case 5: return set_num(claimed, v);
    default: return false;
  }
}

// An int is widened to double. A global that is itself optional may hold nothing, and the empty
// result tells the caller so.
std::optional<double> GlobalRef::get() const {
  if (auto* d = std::get_if<double*>(&value)) return **d;
  if (auto* i = std::get_if<int*>(&value)) return **i;
  return *std::get<std::optional<double>*>(value);
}

// Const because it changes the variable pointed to, not the reference. An int global goes through
// `to_int_or` with -1 as the fallback, and an optional one holds a value afterwards, so this
// cannot empty it again.
void GlobalRef::set(double v) const {
  if (auto* d = std::get_if<double*>(&value)) **d = v;
  else if (auto* i = std::get_if<int*>(&value)) **i = to_int_or(v, -1);
  else *std::get<std::optional<double>*>(value) = v;
}

namespace {
// A list's names: its six rows' handles, and its up and down arrows' slides (moved, ready).
using RowNames = const char* const[6];
using SlideNames = const char* const[4];
// Pairs names with slots by position: "button3" is `slot[3]`, and the name ending in D is
// `slot[0]`. The entries point into the state.
void add_rows(std::vector<GlobalRef>& out, RowNames& names, ListHandles& h) {
  for (int k = 0; k < 6; ++k) out.push_back({names[k], &h.slot[k]});
}
void add_slides(std::vector<GlobalRef>& out, SlideNames& names, ListScroll& l) {
  // This order has to match the names passed in: the up arrow's pair first, then the down arrow's.
  // "movedup" is thus `up.moved` and "moved" is `down.moved`.
  double* values[] = {&l.up.moved, &l.up.ready, &l.down.moved, &l.down.ready};
  for (int k = 0; k < 4; ++k) out.push_back({names[k], values[k]});
}
}  // namespace

// The driver's and the dump's names of the globals, in the dump's order.
std::vector<GlobalRef> globals(GameState& s) {
  // The entries hold pointers into `s`, so the list is valid while that state stays in place, and
  // writing through an entry changes the game. A new entry's position here is also its position in
  // the dump.
  std::vector<GlobalRef> out = {
      {"money", &s.money},
      {"mpc", &s.mpc},
      {"mps", &s.mps},
      {"ofm", &s.ofm},
      {"lifetime_earning", &s.lifetime_earning},
      {"session_earning", &s.session_earning},
      {"number_of_taps", &s.number_of_taps},
      {"lifetime_number_of_taps", &s.lifetime_number_of_taps},
      {"fights_won", &s.fights_won},
      {"tutorial", &s.tutorial},
      {"gym_unlocked", &s.gym_unlocked},
      {"gym_items", &s.gym_items},
      {"groceries", &s.groceries},
      {"equipement", &s.equipement},
      {"is_sound_on", &s.is_sound_on},
      {"biceps_color", &s.biceps_color},
      {"time_passed", &s.time_passed},
      {"video_boost", &s.video_boost},
      {"fast_multiplier", &s.fast_multiplier},
      {"shake", &s.shake},
      {"limit_clicks", &s.limit_clicks},
      {"fight_start", &s.fight_start},
      {"angel_worth", &s.angel_worth},
      {"overview_on", &s.overview_on},
      {"AchGotten", &s.AchGotten, true},
      {"color_pick", &s.color_pick},
  };
  // The names without a suffix belong to the groceries, those ending in g to the equipment and
  // those ending in o to the gym.
  add_rows(out, {"buttonD", "button1", "button2", "button3", "button4", "button5"}, s.grocery_list.rows);
  add_rows(out, {"buttonDg", "button1g", "button2g", "button3g", "button4g", "button5g"}, s.equipment_list.rows);
  add_rows(out, {"buttonDo", "button1o", "button2o", "button3o", "button4o", "button5o"}, s.gym_list.rows);
  out.insert(out.end(), {{"spacing", &s.shop_scroll.spacing},
                         {"move_by", &s.shop_scroll.move_by},
                         {"y_difference", &s.shop_scroll.y_difference}});
  // The slides list equipment before groceries, the reverse of the rows above. Here no suffix
  // again means groceries.
  add_slides(out, {"movedup_mpc", "not_moving_up_mpc", "moved_mpc", "not_moving_mpc"}, s.equipment_list.scroll);
  add_slides(out, {"movedup", "not_moving_up", "moved", "not_moving"}, s.grocery_list.scroll);
  add_slides(out, {"movedup_ofm", "not_moving_up_ofm", "moved_ofm", "not_moving_ofm"}, s.gym_list.scroll);
  out.insert(out.end(), {{"distance", &s.overview_slide.distance},
                         {"distance_moved", &s.overview_slide.moved},
                         {"overview_move_by", &s.overview_slide.move_by},
                         {"not_moving_overview", &s.overview_slide.ready},
                         {"j", &s.ach_scroll.first_row}});
  add_rows(out, {"ach_butD", "ach_but1", "ach_but2", "ach_but3", "ach_but4", "ach_but5"}, s.ach_list.rows);
  add_slides(out, {"movedup_ach", "not_moving_up_ach", "moved_ach", "not_moving_ach"}, s.ach_list.scroll);
  out.push_back({"move_by_ach", &s.ach_scroll.move_by});
  return out;
}

namespace {
// Copies the rows into cells `kColumns` wide, so later changes to the state do not show in the
// result.
template <class Row>
std::vector<std::vector<Cell>> cells_of(const std::vector<Row>& rows) {
  std::vector<std::vector<Cell>> out;
  for (const auto& r : rows) {
    std::vector<Cell> row;
    for (int c = 0; c < Row::kColumns; ++c) row.push_back(r.cell(c));
    out.push_back(std::move(row));
  }
  return out;
}
template <class Row>
bool set_in(std::vector<Row>& rows, int row, int col, double v) {
  // Negative numbers are refused before the cast to size_t, which would turn -1 into a huge index.
  if (row < 0 || row >= static_cast<int>(rows.size()) || col < 0 || col >= Row::kColumns) return false;
  return rows[static_cast<size_t>(row)].set(col, v);
}
}  // namespace

// An unknown name gives the same empty result as a table without rows. Names must match exactly,
// capitals included.
std::vector<std::vector<Cell>> table_cells(const GameState& s, std::string_view t) {
  if (t == "MpcItems") return cells_of(s.MpcItems);
  if (t == "MPSArray") return cells_of(s.MPSArray);
  if (t == "GymArray") return cells_of(s.GymArray);
  if (t == "AchArray") return cells_of(s.AchArray);
  if (t == "PermaUArray") return cells_of(s.PermaUArray);
  return {};
}

// Returns false and changes nothing for an unknown table, a row or column out of range, or a
// column its row type refuses. "GymArray" with row 2 and column 8 writes `deco_y` of the third
// row.
bool set_table_cell(GameState& s, std::string_view t, int row, int col, double v) {
  if (t == "MpcItems") return set_in(s.MpcItems, row, col, v);
  if (t == "MPSArray") return set_in(s.MPSArray, row, col, v);
  if (t == "GymArray") return set_in(s.GymArray, row, col, v);
  if (t == "AchArray") return set_in(s.AchArray, row, col, v);
  if (t == "PermaUArray") return set_in(s.PermaUArray, row, col, v);
  return false;
}

}  // namespace ic
