// The rows of the achievement table and the prestige row, as every start fills them. The shop
// tables' rows are in tables.cpp.
#include <iterator>

#include "state/game_state.h"
#include "state/tables.h"

namespace ic {

namespace {
// One achievement: its four texts, its threshold and its two art cells.
struct Achievement {
  // This field order is the order of the initialisers in kAchievements, not the column order of
  // AchRow, where threshold comes last.
  const char* title;
  // Wording only: nothing here derives the threshold from it. "Earn 50K Gainz" and its 50000 are
  // entered separately, so a change to one needs the same change to the other.
  const char* requirement;
  const char* flavour;
  // Also just text, copied as it stands; no amount is worked out from it here. Rows 6 to 9 leave
  // it empty.
  const char* reward;
  double threshold;
  const char* list_icon;
  const char* popup;
};

// Icon and popup share a tier in rows 1 to 31, and the tier rises with the threshold inside each
// family: the money rows use tier 1 for rows 1-3, tier 2 for 4-6 and tier 3 for 7-9.
constexpr const char* kIcon1 = "spr_ach_icon_1";
constexpr const char* kIcon2 = "spr_ach_icon_2";
constexpr const char* kIcon3 = "spr_ach_icon_3";
constexpr const char* kPopup1 = "spr_ach_popup_1";
constexpr const char* kPopup2 = "spr_ach_popup_2";
constexpr const char* kPopup3 = "spr_ach_popup_3";

// Rows 0 and 32 are fillers of the list, never granted. Their art columns are crossed on
// purpose: row 0 shows the tier-1 popup in both, row 32 has the tier-2 pair swapped.
constexpr Achievement kAchievements[] = {
    {"Safety First!!!", "Earn 69 pemo points", "Here is 1 more point. For your own safety ;)", "+1 point ", 10, kPopup1, kPopup1},
    {"First Money", "Earn 100 Gainz", "Slow but Steady", "+ 1 gain", 100, kIcon1, kPopup1},
    {"Money, money!", "Earn 5000 Gainz", "Makes the world go round", "+ 360 Gainz", 5000, kIcon1, kPopup1},
    {"Nice liftinh", "Earn 50K Gainz", "Doing Good", "+ 20K Gainz", 50000, kIcon1, kPopup1},
    {"Getting Bigger", "Earn 200K Gainz", "Not so small", "+ 1000 GPS", 200000, kIcon2, kPopup2},
    {"Millionaire", "Earn 1M Gainz", "Krondel is waiting", "+ 133700 Gainz", 1000000, kIcon2, kPopup2},
    {"Doing Great", "Earn 10M Gainz", "Not a joke", "", 10000000, kIcon2, kPopup2},
    {"Billionaire", "Earn 1B Gainz", "Earning and Spending", "", 1000000000, kIcon3, kPopup3},
    {"Doing Great", "Earn 100B Gainz", "Not a joke", "", 100000000000, kIcon3, kPopup3},
    {"Godlike", "Earn 1T Gainz", "You are a lifting god", "", 1000000000000, kIcon3, kPopup3},
    {"First lift", "Tap 10 times", "First of many", "+ 5 Gainz", 10, kIcon1, kPopup1},
    {"Lifting Rookie", "Tap 1000 times", "Amature", "+ 1 GPC", 1000, kIcon1, kPopup1},
    {"Impressive", "Tap 50K times", "Lets see 50K more", "+ 50% GPC Gain", 50000, kIcon2, kPopup2},
    {"There you go", "Tap 100K times", "You'r getting there", "+ 150% GPC Gain", 100000, kIcon2, kPopup2},
    {"Not a Noob", "Tap 250K times", "Get Rekt", "+ 100% GPC Gain", 250000, kIcon2, kPopup2},
    {"Beast Mode: ON", "Tap 500K times", "Keep Going", "+ 50% GPC Gain", 500000, kIcon3, kPopup3},
    {"Lord of Lifting", "Tap 1M times", "Up there with the Best", "+ 300% GPC Gain", 1000000, kIcon3, kPopup3},
    {"You gotta eat", "Buy 10 Groceries", "Gone shoping", "+ 7 + 11 gain", 10, kIcon1, kPopup1},
    {"We Need Food!", "Buy 100 Groceries", "PROTEIN!!", "+ 50% GPS Gain", 100, kIcon1, kPopup1},
    {"Bit too much?", "Buy 1K Groceries", "Better eat it all", "+ 100% GPS Gain", 1000, kIcon2, kPopup2},
    {"You are gonna be Big", "Buy 4K Groceries", "B I G", "+ 150% GPS Gain", 4000, kIcon2, kPopup2},
    {"Time for a Shop", "Buy 8K Groceries", "You need a warehouse", "+ 350% GPS Gain", 8000, kIcon3, kPopup3},
    {"Training", "Buy 10 Equipement", "House practice", "+ 10 Gainz", 10, kIcon1, kPopup1},
    {"House Gym", "Buy 100 Equipement", "Nice Collection", "+ 2 MPC", 100, kIcon1, kPopup1},
    {"Using it all?", "Buy 1K Equipement", "Stacking it up!", "+ 4 OFG", 1000, kIcon2, kPopup2},
    {"4K Kg of Equipement", "Buy 4K Equipement", "FOR LIFTING!", "+ 100% GPC Gain", 4000, kIcon2, kPopup2},
    {"You have it ALL!", "Buy 8K Equipement", "Fliping dem tyres", "+ 200% GPC Gain", 8000, kIcon3, kPopup3},
    {"Getting Started", "Buy 10 Gym Machines", "Small income", "+ 1 OFG", 10, kIcon1, kPopup1},
    {"Small Gym", "Buy 100 Gym Machines", "People Like it!", "+ 100 GPC", 100, kIcon1, kPopup1},
    {"Business", "Buy 1K Gym Machines", "BIG business", "Very nice Gym", 1000, kIcon2, kPopup2},
    {"Everyone's Lifting", "Buy 4K Gym Machines", "It's everywhere", "+ 100% GPC and GPS Gain", 4000, kIcon2, kPopup2},
    {"Liftmaggedon", "Buy 8K Gym Machines", "END OF THE WORLD", "+ 10K OFG", 8000, kIcon3, kPopup3},
    {"Everyone's Lifting", "Buy 8K Gym Machines", "", "+ 1 gain", 8000, kPopup2, kIcon2},
};
// Row positions are part of the save format: save_slots pairs rows 1-31 with the money (1-9), taps
// (10-16), groceries (17-21), equipment (22-26) and gym (27-31) keys, and restart_new clears by
// the same ranges. This check catches a wrong count, but not two rows that changed places.
static_assert(std::size(kAchievements) == 33, "rows 0 to 32");
}  // namespace

// Rebuilds the table from scratch, so a second call replaces the rows instead of appending 33
// more, and loses their achieved flags. Pointers into the old rows, such as those save_slots
// collects, do not survive it; load_save and save_text therefore call ensure_tables first.
void fill_ach_array(GameState& s) {
  s.AchArray.clear();
  for (const Achievement& a : kAchievements) {
    AchRow row;
    row.title = a.title;
    row.requirement = a.requirement;
    row.flavour = a.flavour;
    row.reward = a.reward;
    // A load later overwrites this in rows 1 to 31; rows 0 and 32 have no key and keep the 0. The
    // other columns are not saved, so an edited text or threshold also reaches players with an
    // existing save.
    row.achieved = 0;
    row.list_icon = a.list_icon;
    row.popup_sprite = a.popup;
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
