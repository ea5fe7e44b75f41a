// The rows of the shop tables as every start fills them: most rows from a price base and step
// and an effect base and step, a few fixed. All in 64-bit floating point, as the prices grow.
#include "state/tables.h"

#include <cmath>
#include <iterator>

#include "state/ach_table.h"
#include "state/game_state.h"

namespace ic {

namespace {
// Name and icon of each row; the numbers come from the formulas or the fixed rows below.
struct Face {
  const char* name;
  const char* icon;
};

// The position is the row index in MpcItems, and the array's length sets the table's size and
// which row counts as the last.
constexpr Face kEquipment[] = {
    {"Jump Rope", "spr_icon_jump_rope"},
    {"Hand Grip", "spr_icon_hand_grip"},
    {"Jump Rope", "spr_icon_jump_rope"},
    {"bPod", "spr_icon_bpod"},
    {"Boxing gloves", "spr_icon_boxing_gloves"},
    {"Weight", "spr_icon_weight"},
    {"Tyre", "spr_icon_tyre"},
    {"Muscle Oil", "spr_icon_muscle_oil"},
    {"Synthol", "spr_icon_synthol"},
    {"Steroids", "spr_icon_steroids"},
    {"Steroids", "spr_icon_steroids"},
};

constexpr Face kGroceries[] = {
    {"Fruit Basket", "spr_icon_fruit"},    {"Eggs", "spr_icon_eggs"},
    {"Fruit", "spr_icon_fruit"},           {"Steak", "spr_icon_steak"},
    {"Chicken", "spr_icon_chicken"},       {"Rice", "spr_icon_rice"},
    {"Energy Bar", "spr_icon_energy_bar"}, {"Biceps Bull", "spr_icon_biceps_bull"},
    {"Shaker", "spr_icon_shaker"},         {"Whey", "spr_icon_whey"},
    {"Jebach", "spr_icon_shaker"},
};

struct Machine {
  const char* name;
  const char* icon;
  const char* decoration;
  double x, y;
};

// The first and last machine have no decoration position of their own; x and y are copied
// unchanged into deco_x and deco_y.
constexpr Machine kMachines[] = {
    {"Weights", "spr_icon_gym_weights", "", 0, 0},
    {"Weights", "spr_icon_gym_weights", "gym_weights", 736, 1320},
    {"Treadmill", "spr_icon_treadmill", "gym_treadmill", 487, 1053},
    {"Squat Rack", "spr_icon_squat_rack", "gym_squat_rack", 590, 1270},
    {"Bench", "spr_icon_bench", "gym_bench", 704, 1280},
    {"Leg Press", "spr_icon_leg_press", "gym_leg_press", 595, 1067},
    {"PecDeck", "spr_icon_pec_deck", "gym_pec_deck", 490, 1265},
    {"Pull Machine", "spr_icon_pull_machine", "gym_pull_machine", 690, 1018},
    {"PecDeck", "spr_icon_pec_deck", "", 0, 0},
};

// base ^ (1 + k x step), with k counted from the first formula row.
double grown(double base, double step, int k) { return std::pow(base, 1 + k * step); }
}  // namespace

// Replaces the whole table, so purchases are lost and pointers into the old rows, such as save
// slots, go stale. Row 1 has k = 0 and gets the plain bases, 300 and 1.1; row 2 gets 300 ^ 1.67,
// about 13,700, and 1.1 ^ 31, about 19.2.
void fill_mpc_items(GameState& s) {
  constexpr int kRows = static_cast<int>(std::size(kEquipment));
  s.MpcItems.assign(kRows, MpcItem{});
  for (int r = 0; r < kRows; ++r) {
    MpcItem& row = s.MpcItems[static_cast<size_t>(r)];
    row.name = kEquipment[r].name;
    row.icon = kEquipment[r].icon;
    if (r == 0) {
      row.base_price = 200;
      row.effect = 0.4;
    } else {
      row.base_price = grown(300, 0.67, r - 1);
      row.effect = grown(1.1, 30, r - 1);
    }
    // Must come before the price is taken from it, so that price and base_price agree in this row.
    if (r == kRows - 1) row.base_price = std::round(row.base_price);  // the last row's price is rounded
    // Only the price loses its fraction; base_price keeps it in the other formula rows.
    row.price = std::trunc(row.base_price);
  }
}

// Row 1 costs 250 with effect 1.4; row 2 costs 250 ^ 1.67, about 10,100, with effect 1.4 ^ 9,
// about 20.7.
void fill_mps_array(GameState& s) {
  constexpr int kRows = static_cast<int>(std::size(kGroceries));
  s.MPSArray.assign(kRows, MpsItem{});
  for (int r = 0; r < kRows; ++r) {
    MpsItem& row = s.MPSArray[static_cast<size_t>(r)];
    row.name = kGroceries[r].name;
    row.icon = kGroceries[r].icon;
    if (r == 0) {
      row.base_price = 1;
      row.price = 10;  // deliberately not its base price
      row.effect = 2;
    } else if (r == kRows - 1) {
      // Off the curve: this row is far cheaper than the one before it, so prices do not rise
      // through to the end of the table.
      row.base_price = row.price = 1500000;
      row.effect = 5780;
    } else {
      row.base_price = grown(250, 0.67, r - 1);
      row.price = std::trunc(row.base_price);
      row.effect = grown(1.4, 8, r - 1);
    }
  }
}

// Row 1 costs 10000 with effect 5; row 2 costs 10000 ^ 1.5 = 1,000,000 with effect 5 ^ 3.4, about
// 238. The first and last rows are fixed.
void fill_gym_array(GameState& s) {
  constexpr int kRows = static_cast<int>(std::size(kMachines));
  s.GymArray.assign(kRows, GymItem{});
  for (int r = 0; r < kRows; ++r) {
    GymItem& row = s.GymArray[static_cast<size_t>(r)];
    const Machine& m = kMachines[r];
    row.name = m.name;
    row.icon = m.icon;
    row.decoration = m.decoration;
    row.deco_x = m.x;
    row.deco_y = m.y;
    if (r == 0) {
      row.base_price = 0;
      row.effect = 5;
    } else if (r == kRows - 1) {
      row.base_price = 200000;
      row.effect = 1000;
    } else {
      row.base_price = grown(10000, 0.5, r - 1);
      row.effect = grown(5, 2.4, r - 1);
    }
    // Shared by all rows; the fixed prices are whole already and pass through unchanged.
    row.price = std::trunc(row.base_price);
  }
}

// Each table is judged alone, so a full one keeps its purchases and prices. A table that is only
// partly filled is rebuilt from its first row, not topped up.
void fill_short_tables(GameState& s) {
  if (s.MpcItems.size() < std::size(kEquipment)) fill_mpc_items(s);
  if (s.MPSArray.size() < std::size(kGroceries)) fill_mps_array(s);
  if (s.GymArray.size() < std::size(kMachines)) fill_gym_array(s);
  if (s.AchArray.size() < std::size(kAchievements)) fill_ach_array(s);
  // This table has a single row, so being empty is the only way to be short.
  if (s.PermaUArray.empty()) fill_perma_u_array(s);
}

}  // namespace ic
