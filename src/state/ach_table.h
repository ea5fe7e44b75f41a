// The achievement table: one row per achievement holds all the game knows of it (its four
// texts, the counter it is tested against and the threshold, its reward, its tier of art).
// The game's table (AchArray), the tracker, the list, the popup and the save file's groups
// all read it, so an achievement is added here and nowhere else.
#pragma once
#include <cstddef>
#include <iterator>

#include "state/game_state.h"

namespace ic {

// The counters achievements are tested against. Each is saved as its own group of flags.
enum class AchCounter { none, earnings, taps, groceries, equipment, gym };

// What a reward pays.
enum class AchPays {
  nothing,
  money,  // added to the balance alone: earnings since the reset do not grow
  mpc,    // base rates, before the factors their users apply
  mps,
  ofm,
  ofm_times,  // the gym's offline rate multiplied
  mpc_mult,   // multiplier column of equipment rows 1 to 9
  mps_mult,   // multiplier column of grocery rows 1 to 9
  both_mult,  // both tables' multipliers
};

struct Achievement {
  const char* title;
  const char* requirement;
  const char* flavour;
  const char* reward;
  AchCounter counter;
  double threshold;
  AchPays pays;
  double amount;
  int tier;                         // 1 to 3: the list's icon and the popup's art
  const char* list_icon = nullptr;  // a filler's own art cells, in place of a tier's
  const char* popup = nullptr;
};

namespace ach_rows {
using C = AchCounter;
using P = AchPays;
// Rows 0 and the last are fillers of the list, never granted. Their art cells are crossed on
// purpose: row 0 shows the tier-1 popup in both, the last has the tier-2 pair swapped.
// Row 18 raises the groceries' multipliers as its text says, like its neighbours; row 29
// ("Very nice Gym") doubles the offline rate the gym has earned so far. Row 19 pays 0.5
// although its text reads "+ 100%": kept as the game has always paid it. Row 6 has an empty
// reward text and pays one Gain all the same.
inline constexpr Achievement kAchievements[] = {
    {"Safety First!!!", "Earn 69 pemo points", "Here is 1 more point. For your own safety ;)", "+1 point ", C::none, 10,
     P::nothing, 0, 0, "spr_ach_popup_1", "spr_ach_popup_1"},
    {"First Money", "Earn 100 Gainz", "Slow but Steady", "+ 1 gain", C::earnings, 100, P::money, 1, 1},
    {"Money, money!", "Earn 5000 Gainz", "Makes the world go round", "+ 360 Gainz", C::earnings, 5000, P::money, 360,
     1},
    {"Nice liftinh", "Earn 50K Gainz", "Doing Good", "+ 20K Gainz", C::earnings, 50000, P::money, 20000, 1},
    {"Getting Bigger", "Earn 200K Gainz", "Not so small", "+ 1000 GPS", C::earnings, 200000, P::mps, 1000, 2},
    {"Millionaire", "Earn 1M Gainz", "Krondel is waiting", "+ 133700 Gainz", C::earnings, 1000000, P::money, 133700, 2},
    {"Doing Great", "Earn 10M Gainz", "Not a joke", "", C::earnings, 10000000, P::money, 1, 2},
    {"Billionaire", "Earn 1B Gainz", "Earning and Spending", "", C::earnings, 1000000000, P::money, 1, 3},
    {"Doing Great", "Earn 100B Gainz", "Not a joke", "", C::earnings, 100000000000, P::money, 1, 3},
    {"Godlike", "Earn 1T Gainz", "You are a lifting god", "", C::earnings, 1000000000000, P::money, 1, 3},
    {"First lift", "Tap 10 times", "First of many", "+ 5 Gainz", C::taps, 10, P::money, 5, 1},
    {"Lifting Rookie", "Tap 1000 times", "Amature", "+ 1 GPC", C::taps, 1000, P::mpc, 1, 1},
    {"Impressive", "Tap 50K times", "Lets see 50K more", "+ 50% GPC Gain", C::taps, 50000, P::mpc_mult, 0.5, 2},
    {"There you go", "Tap 100K times", "You'r getting there", "+ 150% GPC Gain", C::taps, 100000, P::mpc_mult, 1.5, 2},
    {"Not a Noob", "Tap 250K times", "Get Rekt", "+ 100% GPC Gain", C::taps, 250000, P::mpc_mult, 1, 2},
    {"Beast Mode: ON", "Tap 500K times", "Keep Going", "+ 50% GPC Gain", C::taps, 500000, P::mpc_mult, 0.5, 3},
    {"Lord of Lifting", "Tap 1M times", "Up there with the Best", "+ 300% GPC Gain", C::taps, 1000000, P::mpc_mult, 3,
     3},
    {"You gotta eat", "Buy 10 Groceries", "Gone shoping", "+ 7 + 11 gain", C::groceries, 10, P::money, 18, 1},
    {"We Need Food!", "Buy 100 Groceries", "PROTEIN!!", "+ 50% GPS Gain", C::groceries, 100, P::mps_mult, 0.5, 1},
    {"Bit too much?", "Buy 1K Groceries", "Better eat it all", "+ 100% GPS Gain", C::groceries, 1000, P::mps_mult, 0.5,
     2},
    {"You are gonna be Big", "Buy 4K Groceries", "B I G", "+ 150% GPS Gain", C::groceries, 4000, P::mps_mult, 1.5, 2},
    {"Time for a Shop", "Buy 8K Groceries", "You need a warehouse", "+ 350% GPS Gain", C::groceries, 8000, P::mps_mult,
     3.5, 3},
    {"Training", "Buy 10 Equipement", "House practice", "+ 10 Gainz", C::equipment, 10, P::money, 10, 1},
    {"House Gym", "Buy 100 Equipement", "Nice Collection", "+ 2 MPC", C::equipment, 100, P::mpc, 2, 1},
    {"Using it all?", "Buy 1K Equipement", "Stacking it up!", "+ 4 OFG", C::equipment, 1000, P::ofm, 4, 2},
    {"4K Kg of Equipement", "Buy 4K Equipement", "FOR LIFTING!", "+ 100% GPC Gain", C::equipment, 4000, P::mpc_mult, 1,
     2},
    {"You have it ALL!", "Buy 8K Equipement", "Fliping dem tyres", "+ 200% GPC Gain", C::equipment, 8000, P::mpc_mult,
     2, 3},
    {"Getting Started", "Buy 10 Gym Machines", "Small income", "+ 1 OFG", C::gym, 10, P::ofm, 1, 1},
    {"Small Gym", "Buy 100 Gym Machines", "People Like it!", "+ 100 GPC", C::gym, 100, P::mpc, 100, 1},
    {"Business", "Buy 1K Gym Machines", "BIG business", "Very nice Gym", C::gym, 1000, P::ofm_times, 2, 2},
    {"Everyone's Lifting", "Buy 4K Gym Machines", "It's everywhere", "+ 100% GPC and GPS Gain", C::gym, 4000,
     P::both_mult, 1, 2},
    {"Liftmaggedon", "Buy 8K Gym Machines", "END OF THE WORLD", "+ 10K OFG", C::gym, 8000, P::ofm, 10000, 3},
    {"Everyone's Lifting", "Buy 8K Gym Machines", "", "+ 1 gain", C::none, 8000, P::nothing, 0, 0, "spr_ach_popup_2",
     "spr_ach_icon_2"},
};
}  // namespace ach_rows
using ach_rows::kAchievements;

// Rows kFirstAch to kLastAch are achievements; the two beyond them only fill the list.
inline constexpr int kFirstAch = 1, kLastAch = static_cast<int>(std::size(kAchievements)) - 2;

// A counter's place in the state and the save file: its flags are saved as prefix + number,
// and the ascension keeps the flags of the one counter that it does not reset.
struct AchCounterRow {
  AchCounter counter;
  double GameState::*value;
  const char* save_prefix;
  bool kept_by_ascension;
};
inline constexpr AchCounterRow kAchCounters[] = {
    {AchCounter::earnings, &GameState::session_earning, "ach_money_", false},
    {AchCounter::taps, &GameState::lifetime_number_of_taps, "ach_taps_", true},
    {AchCounter::groceries, &GameState::groceries, "ach_groc_", false},
    {AchCounter::equipment, &GameState::equipement, "ach_equip_", false},
    {AchCounter::gym, &GameState::gym_items, "ach_gym_", false},
};

constexpr const AchCounterRow* ach_counter(AchCounter c) {
  for (const AchCounterRow& row : kAchCounters)
    if (row.counter == c) return &row;
  return nullptr;
}

// The counter that row r is tested against (0 for a filler or a row the table lacks).
double ach_quantity(const GameState& s, int row);

}  // namespace ic
