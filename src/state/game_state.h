// Every global value of the game and its five tables. One plain struct, owned by the game and
// held in the world's slot; handlers read and write it directly. The names are the game's own.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/player_stats.h"

namespace ic {

// How amounts from 1000 on are written: the game's own units (then powers of ten where they
// end), or always as powers of ten, plain or in steps of three.
enum class Notation { game = 0, scientific = 1, engineering = 2 };

// A table cell as the driver shows it: a number, or a text (names, sprites, kinds).
using Cell = std::variant<double, std::string>;

// MpcItems: equipment, raises GPC.
struct MpcItem {
  std::string name;         // 0
  double base_price = 0;    // 1
  double effect = 0;        // 2
  double times_bought = 0;  // 3
  double price = 0;         // 4 current price
  std::string icon;         // 5 sprite
  double cycle = 0;         // 6 purchases since the multiplier last grew
  double multiplier = 1;    // 7
  static constexpr int kColumns = 8;
  Cell cell(int c) const;
  bool set(int c, double v);
};

// MPSArray: groceries, raises GPS. Its column order differs from MpcItems.
struct MpsItem {
  std::string name;         // 0
  double base_price = 0;    // 1
  double times_bought = 0;  // 2
  double price = 0;         // 3
  double effect = 0;        // 4
  std::string icon;         // 5
  double cycle = 0;         // 6
  double multiplier = 1;    // 7
  static constexpr int kColumns = 8;
  Cell cell(int c) const;
  bool set(int c, double v);
};

// GymArray: gym machines, raise OFG and stand in the gym scene once owned.
struct GymItem {
  std::string name;         // 0
  double base_price = 0;    // 1
  double times_bought = 0;  // 2
  double price = 0;         // 3
  double effect = 0;        // 4
  std::string icon;         // 5
  std::string decoration;   // 6 entity kind placed once owned ("" for none)
  double deco_x = 0;        // 7
  double deco_y = 0;        // 8
  static constexpr int kColumns = 9;
  Cell cell(int c) const;
  bool set(int c, double v);
};

// AchArray: achievements.
struct AchRow {
  std::string title;         // 0
  std::string requirement;   // 1
  std::string flavour;       // 2
  std::string reward;        // 3
  double achieved = 0;       // 4
  std::string list_icon;     // 5
  std::string popup_sprite;  // 6
  double threshold = 0;      // 7
  static constexpr int kColumns = 8;
  Cell cell(int c) const;
  bool set(int c, double v);
};

// PermaUArray: the prestige row.
struct PermaURow {
  std::string name;          // 0 "Pemo Angels"
  double growth_base = 2.5;  // 1
  double unclaimed = 0;      // 2
  double one = 1;            // 3
  std::string description;   // 4
  double claimed = 0;        // 5
  static constexpr int kColumns = 6;
  Cell cell(int c) const;
  bool set(int c, double v);
};

// A list on screen: its six rows' handles (entity ids, -1 none: slot 0 the row above the
// window, then slots 1 to 5) and its two arrows' slides.
struct ListHandles {
  int slot[6] = {-1, -1, -1, -1, -1, -1};
};
struct ArrowSlide {
  double moved = 0;  // pixels slid in the running step
  double ready = 1;  // 1 while the arrow may move, 0 while it is locked
};
struct ListScroll {
  ArrowSlide up, down;  // toward earlier rows, toward later rows
};
struct ListState {
  ListHandles rows;
  ListScroll scroll;
};
// What the three shop lists share: the pixels between slots, slid a frame, and a step's length.
struct ShopScroll {
  double spacing = 133, move_by = 7, y_difference = 133;
};
// The achievement list's own: the row slot 1 holds when laid out, and the pixels slid a frame.
struct AchScroll {
  double first_row = 1, move_by = 7;
};
// The gym's overview slide: its length, the pixels slid so far and a frame, 1 while it may move.
struct OverviewSlide {
  double distance = 720, moved = 0, move_by = 20, ready = 1;
};

// The shops' quantity switch: the quantities in the order the switch steps through them.
inline constexpr int kBuyMax = 0;
inline constexpr int kBuyQuantities[] = {1, 10, 100, kBuyMax};

// The player's own settings beside the save, in "settings.ini" (Save.sav keeps exactly its
// keys).
struct Settings {
  // With reduce motion on, no screen shake, and screen moves are made at once.
  bool reduce_motion = false;
  Notation notation = Notation::game;
  // How many units a release on a shop card buys: 1 (the single purchase), 10, 100, or
  // kBuyMax for as many as the balance pays.
  int buy_quantity = 1;
  // The music's and the effects' volumes, 0 to 1, under the master gain that mute sets.
  double music_volume = 1;
  double effects_volume = 1;
  // Larger text: every text the game writes drawn kLargeText times its size, as its box allows.
  bool large_text = false;
};

// The run's progress, as the save keeps it (its keys are in save_layout.cpp): the balance and
// the three rates, the earnings and the taps, the fights won, how far the tutorial and the
// gym are, the purchases of each shop, the sound switch and the arm's colour.
struct Progress {
  double money = 0;
  double mpc = 1;
  double mps = 0;
  double ofm = 0;
  double lifetime_earning = 0;
  double session_earning = 0;
  double number_of_taps = 0;
  double lifetime_number_of_taps = 0;
  double fights_won = 0;
  double tutorial = 0;
  double gym_unlocked = 0;
  double gym_items = 0;
  double groceries = 0;
  double equipement = 0;
  double is_sound_on = 1;
  double biceps_color = 1;
};

// The play of the moment, never saved: the time away paid at the start, the boosts, the
// screen shake, the input gate, the fight's start, the angels' worth, the gym's overview, the
// last achievement's title and the colour picker.
struct PlayMoment {
  double time_passed = 0;
  double time_away = -1;  // not saved: seconds closed before the hour's cap, at the last load (-1 unknown)
  double video_boost = 1;
  double fast_multiplier = 1;
  double shake = 0;
  double limit_clicks = 0;
  double fight_start = 0;
  std::optional<double> angel_worth;  // none until the first angel is created
  double overview_on = 0;
  std::optional<double> AchGotten;  // empty text until the first grant
  double color_pick = 0;
};

// The whole state: the progress and the moment (their fields read as the state's own:
// `s.money`), the lists on screen, the five tables, the save folder's standing, the player's
// settings and records.
struct GameState : Progress, PlayMoment {
  // The lists on screen (the driver's and the dump's names for them are in `globals`).
  ListState equipment_list, grocery_list, gym_list, ach_list;
  ShopScroll shop_scroll;
  AchScroll ach_scroll;
  OverviewSlide overview_slide;

  std::vector<MpcItem> MpcItems;
  std::vector<MpsItem> MPSArray;
  std::vector<GymItem> GymArray;
  std::vector<AchRow> AchArray;
  std::vector<PermaURow> PermaUArray;

  // The save folder this run, never saved: saves are blocked where one could overwrite a
  // file that could not be read, and the notice says why to the player ("" when all is well).
  bool saves_blocked = false;
  std::string save_notice;

  // The player's own settings, in "settings.ini" beside the save.
  Settings settings;

  // The player's records in "stats.ini" beside the save (not saved in Save.sav).
  PlayerStats records;
  // Set by an ascension for the start it makes: the card that shows the new income factor
  // is due. Not saved.
  bool ascension_moment = false;

  // One fifth more income for each claimed angel: the one prestige rule, for the angels
  // claimed (`prestige_factor`) or for any count of them.
  static double prestige_factor_for(double claimed_angels) { return 1 + claimed_angels / 5; }
  double prestige_factor() const;
};

// A global by name, for the driver's dump and `set`: a number, one that may be empty, or an
// entity handle (a value no int holds sets it to none, -1).
struct GlobalRef {
  std::string_view name;
  std::variant<double*, std::optional<double>*, int*> value;
  bool empty_is_text = false;  // an empty optional shows as "" rather than null
  std::optional<double> get() const;  // none: empty
  void set(double v) const;
};
std::vector<GlobalRef> globals(GameState& s);

// Cells of a table by name, for the driver. Rows in order, cells in column order.
std::vector<std::vector<Cell>> table_cells(const GameState& s, std::string_view table);
bool set_table_cell(GameState& s, std::string_view table, int row, int col, double v);
inline constexpr std::string_view kTableNames[] = {"MpcItems", "MPSArray", "GymArray", "AchArray", "PermaUArray"};

}  // namespace ic
