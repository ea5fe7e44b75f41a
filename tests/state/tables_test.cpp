// The five tables as a start fills them: every row's name, numbers, art and start values.
#include <gtest/gtest.h>

#include <cmath>

#include "save_test_util.h"

namespace ic {
namespace {

// The numbers are the formulas'; the listed figures are those values to the precision shown.
TEST(Tables, Equipment) {
  // Each test builds its own state, so a value changed in one test cannot reach another.
  GameState s = test::fresh_state();
  // An ASSERT rather than an EXPECT: the loop below indexes the table without a bounds check, so a
  // shorter table has to end the test here.
  ASSERT_EQ(s.MpcItems.size(), 11u);
  struct Row {
    const char* name;
    double base, price, effect;
    const char* icon;
  } rows[] = {
      {"Jump Rope", 200, 200, 0.4, "spr_icon_jump_rope"},
      {"Hand Grip", 300, 300, 1.1, "spr_icon_hand_grip"},
      {"Jump Rope", 13702.27, 13702, 19.194, "spr_icon_jump_rope"},
      {"bPod", 625840.60, 625840, 334.93, "spr_icon_bpod"},
      {"Boxing gloves", 28584788.07, 28584788, 5844.3, "spr_icon_boxing_gloves"},
      {"Weight", 1305588203.38, 1305588203, 101980, "spr_icon_weight"},
      {"Tyre", 59631736729.54, 59631736729, 1779490, "spr_icon_tyre"},
      {"Muscle Oil", 2723633697183.88, 2723633697183, 31051030, "spr_icon_muscle_oil"},
      {"Synthol", 124399873679347.91, 124399873679347, 541821917, "spr_icon_synthol"},
      {"Steroids", 5681868522716020, 5681868522716020, 9454468585, "spr_icon_steroids"},
      {"Steroids", 2.5951e17, 2.5951e17, 164974825581, "spr_icon_steroids"},
  };
  for (size_t r = 0; r < 11; ++r) {
    const MpcItem& m = s.MpcItems[r];
    EXPECT_EQ(m.name, rows[r].name) << r;
    EXPECT_EQ(m.icon, rows[r].icon) << r;
    // The tolerance is one part in ten thousand of the listed figure, so it grows with the row:
    // about 1.37 either way for 13702.27 in row 2, and 0.02 for row 0's 200.
    EXPECT_NEAR(m.base_price, rows[r].base, rows[r].base * 1e-4) << r;
    EXPECT_NEAR(m.effect, rows[r].effect, rows[r].effect * 1e-4) << r;
    // Times bought 0, cycle 0 and multiplier 1 are also what key_place gives as the fallback for a
    // missing key, so a fresh table and a load without those keys have to agree.
    EXPECT_EQ(m.times_bought, 0);
    EXPECT_EQ(m.cycle, 0);
    EXPECT_EQ(m.multiplier, 1);
    // Rows 0 and 10 have expectations of their own. The lower bound also matters for the
    // arithmetic: r is unsigned, so r - 1 at row 0 would wrap to a huge number.
    if (r >= 1 && r <= 9) {
      // Compared exactly, not within a tolerance, so even a rearranged formula that differs in the
      // last bit fails. Row 2 has the exponent 1 + 1 * 0.67 = 1.67, and 300 to that power is about
      // 13702.27.
      EXPECT_EQ(m.base_price, std::pow(300.0, 1 + (r - 1) * 0.67)) << r;
      // The exponent grows by 30 a row: row 1 gives 1.1 itself, row 2 gives 1.1 to the 31st, about
      // 19.194.
      EXPECT_EQ(m.effect, std::pow(1.1, 1 + (r - 1) * 30.0)) << r;
    }
    // The fraction is dropped, not rounded: row 3's base of 625840.60 gives a price of 625840,
    // where rounding would give 625841.
    EXPECT_EQ(m.price, std::trunc(m.base_price)) << r;
  }
  // Row 10 goes one step further along the same price curve, with exponent 7.03, but its expected
  // value passes through round, so it stands outside the exact check in the loop.
  EXPECT_EQ(s.MpcItems[10].base_price, std::round(std::pow(300.0, 1 + 9 * 0.67)));
  // Still below 2 to the 53rd, about 9.007e15, so a double holds this whole number exactly and
  // plain equality is sound.
  EXPECT_EQ(s.MpcItems[9].price, 5681868522716020);
}

TEST(Tables, Groceries) {
  GameState s = test::fresh_state();
  ASSERT_EQ(s.MPSArray.size(), 11u);
  struct Row {
    const char* name;
    double base, price, effect;
    const char* icon;
  } rows[] = {
      {"Fruit Basket", 1, 10, 2, "spr_icon_fruit"},
      {"Eggs", 250, 250, 1.4, "spr_icon_eggs"},
      {"Fruit", 10105.55, 10105, 20.661, "spr_icon_fruit"},
      {"Steak", 408488.30, 408488, 304.91, "spr_icon_steak"},
      {"Chicken", 16511990.35, 16511990, 4499.9, "spr_icon_chicken"},
      {"Rice", 667450760.00, 667450760, 66408.7, "spr_icon_rice"},
      {"Energy Bar", 26979819368.82, 26979819368, 980053, "spr_icon_energy_bar"},
      {"Biceps Bull", 1090583301111.60, 1090583301111, 14463512, "spr_icon_biceps_bull"},
      {"Shaker", 44083762029847.06, 44083762029847, 213450921, "spr_icon_shaker"},
      {"Whey", 1781962068118370, 1781962068118370, 3150085337, "spr_icon_whey"},
      {"Jebach", 1500000, 1500000, 5780, "spr_icon_shaker"},
  };
  for (size_t r = 0; r < 11; ++r) {
    const MpsItem& m = s.MPSArray[r];
    EXPECT_EQ(m.name, rows[r].name) << r;
    EXPECT_EQ(m.icon, rows[r].icon) << r;
    EXPECT_NEAR(m.base_price, rows[r].base, rows[r].base * 1e-4) << r;
    EXPECT_NEAR(m.effect, rows[r].effect, rows[r].effect * 1e-4) << r;
    EXPECT_EQ(m.times_bought, 0);
    EXPECT_EQ(m.cycle, 0);
    EXPECT_EQ(m.multiplier, 1);
    // The price check sits inside this range, unlike in the equipment test, because row 0 has a
    // base of 1 but a price of 10, which truncating the base would not give.
    if (r >= 1 && r <= 9) {
      EXPECT_EQ(m.base_price, std::pow(250.0, 1 + (r - 1) * 0.67)) << r;
      // Here the exponent grows by 8 a row: row 2 gives 1.4 to the 9th, about 20.661.
      EXPECT_EQ(m.effect, std::pow(1.4, 1 + (r - 1) * 8.0)) << r;
      EXPECT_EQ(m.price, std::trunc(m.base_price)) << r;
    }
  }
  EXPECT_EQ(s.MPSArray[0].price, 10);
  // Row 10 is off the curve: a flat 1500000, far below row 9's price.
  EXPECT_EQ(s.MPSArray[10].price, 1500000);
}

TEST(Tables, GymMachines) {
  GameState s = test::fresh_state();
  ASSERT_EQ(s.GymArray.size(), 9u);
  struct Row {
    const char* name;
    double base, effect;
    const char* icon;
    const char* decoration;
    double x, y;
  } rows[] = {
      {"Weights", 0, 5, "spr_icon_gym_weights", "", 0, 0},
      {"Weights", 1e4, 5, "spr_icon_gym_weights", "gym_weights", 736, 1320},
      {"Treadmill", 1e6, 237.96, "spr_icon_treadmill", "gym_treadmill", 487, 1053},
      {"Squat Rack", 1e8, 11324.7, "spr_icon_squat_rack", "gym_squat_rack", 590, 1270},
      {"Bench", 1e10, 538956.9, "spr_icon_bench", "gym_bench", 704, 1280},
      {"Leg Press", 1e12, 25649685.6, "spr_icon_leg_press", "gym_leg_press", 595, 1067},
      {"PecDeck", 1e14, 1220703125, "spr_icon_pec_deck", "gym_pec_deck", 490, 1265},
      {"Pull Machine", 1e16, 58094907797.7, "spr_icon_pull_machine", "gym_pull_machine", 690, 1018},
      {"PecDeck", 200000, 1000, "spr_icon_pec_deck", "", 0, 0},
  };
  for (size_t r = 0; r < 9; ++r) {
    const GymItem& m = s.GymArray[r];
    EXPECT_EQ(m.name, rows[r].name) << r;
    EXPECT_EQ(m.icon, rows[r].icon) << r;
    // Rows 0 and 8 expect an empty decoration name and the position 0, 0; rows 1 to 7 each name a
    // decoration and give it a place.
    EXPECT_EQ(m.decoration, rows[r].decoration) << r;
    EXPECT_EQ(m.deco_x, rows[r].x) << r;
    EXPECT_EQ(m.deco_y, rows[r].y) << r;
    EXPECT_EQ(m.base_price, rows[r].base) << r;  // whole powers of ten
    EXPECT_EQ(m.price, rows[r].base) << r;
    EXPECT_NEAR(m.effect, rows[r].effect, rows[r].effect * 1e-4) << r;
    // Row 8 has a fixed effect of 1000 and row 0 has 5, so only the rows between follow the curve.
    // Row 6 has the exponent 1 + 5 * 2.4 = 13, and 5 to the 13th is 1220703125.
    if (r >= 1 && r <= 7) {
      EXPECT_EQ(m.effect, std::pow(5.0, 1 + (r - 1) * 2.4)) << r;
    }
    EXPECT_EQ(m.times_bought, 0);
  }
}

TEST(Tables, Achievements) {
  GameState s = test::fresh_state();
  // Row order matters beyond this test: key_place finds an achievement by adding its number to a
  // family offset, so ach_taps_4 is row 9 + 4 = 13. An inserted row would shift the later keys.
  ASSERT_EQ(s.AchArray.size(), 33u);
  struct Row {
    // The row number is stored with each entry because the full texts are checked for chosen rows
    // only, not for a continuous run.
    size_t row;
    const char *title, *requirement, *flavour, *reward;
    double threshold;
    const char *icon, *popup;
  } rows[] = {
      {0, "Safety First!!!", "Earn 69 pemo points", "Here is 1 more point. For your own safety ;)", "+1 point ", 10,
       "spr_ach_popup_1", "spr_ach_popup_1"},
      {1, "First Money", "Earn 100 Gainz", "Slow but Steady", "+ 1 gain", 100, "spr_ach_icon_1", "spr_ach_popup_1"},
      {3, "Nice liftinh", "Earn 50K Gainz", "Doing Good", "+ 20K Gainz", 50000, "spr_ach_icon_1", "spr_ach_popup_1"},
      {6, "Doing Great", "Earn 10M Gainz", "Not a joke", "", 1e7, "spr_ach_icon_2", "spr_ach_popup_2"},
      {9, "Godlike", "Earn 1T Gainz", "You are a lifting god", "", 1e12, "spr_ach_icon_3", "spr_ach_popup_3"},
      {13, "There you go", "Tap 100K times", "You'r getting there", "+ 150% GPC Gain", 100000, "spr_ach_icon_2",
       "spr_ach_popup_2"},
      {17, "You gotta eat", "Buy 10 Groceries", "Gone shoping", "+ 7 + 11 gain", 10, "spr_ach_icon_1",
       "spr_ach_popup_1"},
      {25, "4K Kg of Equipement", "Buy 4K Equipement", "FOR LIFTING!", "+ 100% GPC Gain", 4000, "spr_ach_icon_2",
       "spr_ach_popup_2"},
      {29, "Business", "Buy 1K Gym Machines", "BIG business", "Very nice Gym", 1000, "spr_ach_icon_2",
       "spr_ach_popup_2"},
      {30, "Everyone's Lifting", "Buy 4K Gym Machines", "It's everywhere", "+ 100% GPC and GPS Gain", 4000,
       "spr_ach_icon_2", "spr_ach_popup_2"},
      {31, "Liftmaggedon", "Buy 8K Gym Machines", "END OF THE WORLD", "+ 10K OFG", 8000, "spr_ach_icon_3",
       "spr_ach_popup_3"},
      {32, "Everyone's Lifting", "Buy 8K Gym Machines", "", "+ 1 gain", 8000, "spr_ach_popup_2", "spr_ach_icon_2"},
  };
  for (const auto& w : rows) {
    const AchRow& a = s.AchArray[w.row];
    EXPECT_EQ(a.title, w.title) << w.row;
    EXPECT_EQ(a.requirement, w.requirement) << w.row;
    EXPECT_EQ(a.flavour, w.flavour) << w.row;
    EXPECT_EQ(a.reward, w.reward) << w.row;
    EXPECT_EQ(a.threshold, w.threshold) << w.row;
    EXPECT_EQ(a.list_icon, w.icon) << w.row;
    EXPECT_EQ(a.popup_sprite, w.popup) << w.row;
  }
  // Thresholds of the five families, and the art tier of every row: 1, 2 or 3.
  const double thresholds[] = {0,    100, 5000, 5e4,   2e5,  1e6, 1e7, 1e9,  1e11, 1e12, 10,
                               1000, 5e4, 1e5,  2.5e5, 5e5,  1e6, 10,  100,  1000, 4000, 8000,
                               10,   100, 1000, 4000,  8000, 10,  100, 1000, 4000, 8000};
  // The index is the row number, and the leading 0 only fills the place of row 0, which the loop
  // skips. Row 13 holds 2, so its art must be spr_ach_icon_2 and spr_ach_popup_2.
  const int tiers[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 2, 2, 2, 3, 3, 1, 1, 2, 2, 3, 1, 1, 2, 2, 3, 1, 1, 2, 2, 3};
  // Rows 0 and 32 are left out because their art does not follow the pattern: row 0 uses a popup
  // name for its list icon, and row 32 has the two names the other way round. Both are listed in
  // full above.
  for (size_t r = 1; r <= 31; ++r) {
    EXPECT_EQ(s.AchArray[r].threshold, thresholds[r]) << r;
    EXPECT_EQ(s.AchArray[r].list_icon, "spr_ach_icon_" + std::to_string(tiers[r])) << r;
    EXPECT_EQ(s.AchArray[r].popup_sprite, "spr_ach_popup_" + std::to_string(tiers[r])) << r;
  }
  for (const auto& a : s.AchArray) EXPECT_EQ(a.achieved, 0);
}

TEST(Tables, PrestigeRow) {
  GameState s = test::fresh_state();
  ASSERT_EQ(s.PermaUArray.size(), 1u);
  const PermaURow& p = s.PermaUArray[0];
  EXPECT_EQ(p.name, "Pemo Angels");
  // 2.5 has an exact binary form, so equality needs no tolerance.
  EXPECT_EQ(p.growth_base, 2.5);
  EXPECT_EQ(p.unclaimed, 0);
  EXPECT_EQ(p.one, 1);
  EXPECT_EQ(p.description, "grants additional currency after restarting");
  EXPECT_EQ(p.claimed, 0);
}

// Filling a table that already holds data must give the start state again, with no old progress
// kept and no rows added to the old ones.
TEST(Tables, RefillingReplacesEveryRow) {
  GameState s = test::fresh_state();
  s.MpcItems[4].times_bought = 9;
  // A twelfth row, so that a refill which only overwrote the first eleven would be caught by the
  // size check below; one that appended would leave 23.
  s.MPSArray.push_back({});
  s.AchArray[5].achieved = 1;
  s.PermaUArray[0].growth_base = 9.5;
  fill_mpc_items(s);
  fill_mps_array(s);
  fill_ach_array(s);
  fill_perma_u_array(s);
  EXPECT_EQ(s.MpcItems[4].times_bought, 0);
  EXPECT_EQ(s.MPSArray.size(), 11u);
  EXPECT_EQ(s.AchArray[5].achieved, 0);
  EXPECT_EQ(s.PermaUArray[0].growth_base, 2.5);
}

}  // namespace
}  // namespace ic
