// The two resets and the restart after them: what each leaves, in memory at once, and in
// memory and in the file once the restart has saved the reset state and read it back.
#include <gtest/gtest.h>

#include "game_world.h"
#include "save_test_util.h"
#include "state/resets.h"
#include "state/save_format.h"

namespace ic {
namespace {

using test::key_place;

enum class Reset { ascension, full };

// A long-played game: every saved value away from its start, angels claimed and unclaimed,
// every achievement held, muted, yellow.
void play_a_while(GameState& s) {
  const auto& keys = save_key_names();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] != "time") *key_place(s, keys[k]).value = test::valid_value(keys[k], 100, k);
  for (size_t r = 1; r <= 31; ++r) s.AchArray[r].achieved = 1;
  s.PermaUArray[0].claimed = 2;
  s.PermaUArray[0].unclaimed = 3;
  s.is_sound_on = 0;
  s.biceps_color = 3;
  s.tutorial = 1;
  s.gym_unlocked = 1;
}

// What a key holds after the reset, given the played state before it.
double after(Reset reset, GameState& before, GameState& fresh, const std::string& key) {
  bool asc = reset == Reset::ascension;
  double was = *key_place(before, key).value;
  if (key == "lifetime" || key == "lifetime_taps") return asc ? was : 0;
  if (key == "claimedangels") return asc ? before.PermaUArray[0].claimed + before.PermaUArray[0].unclaimed : 0;
  if (key == "sound" || key == "color") return was;
  if (key == "mpc") return 1;
  if (key.starts_with("ach_taps_")) return asc ? was : 0;
  if (key.ends_with("_multiplier")) return 1;
  if (key.ends_with("_price")) return key_place(fresh, key).fallback;  // the row's base price
  return 0;  // balances, rates, counters, flags, the gym, unclaimed angels, the tutorial
}

void expect_reset_state(Reset reset, GameState& got, GameState& before, const std::string& where) {
  GameState fresh = test::fresh_state();
  for (const auto& key : save_key_names()) {
    if (key == "time") continue;
    EXPECT_EQ(*key_place(got, key).value, after(reset, before, fresh, key)) << where << ": " << key;
  }
}

void reset_and_restart(Reset reset) {
  const char* name = reset == Reset::ascension ? "ascension" : "full reset";
  test::GameWorld g({1080, 1920, 6}, 2000);
  g.start();
  play_a_while(g.s());
  GameState before = g.s();

  if (reset == Reset::ascension) restart_new(g.s());
  else restart_full(g.s());
  expect_reset_state(reset, g.s(), before, std::string(name) + ", in memory");
  EXPECT_EQ(g.saves.files.count(kSaveFile), 0u) << "a reset itself writes nothing";

  g.world->restart_now();
  expect_reset_state(reset, g.s(), before, std::string(name) + ", after the restart");
  EXPECT_EQ(g.s().PermaUArray[0].growth_base, 2.5);
  EXPECT_EQ(g.s().time_passed, 0);
  EXPECT_EQ(g.count("offline_gain_show"), 0) << "OFG is 0: no notice";
  for (const char* deco : {"gym_weights", "gym_weight_right", "gym_treadmill", "gym_pull_machine"})
    EXPECT_EQ(g.count(deco), 0) << deco;

  // The file the restart's game-end save wrote holds the same, key for key.
  ASSERT_EQ(g.saves.files.count(kSaveFile), 1u);
  GameState fresh = test::fresh_state();
  auto lines = test::save_lines(g.saves.files[kSaveFile]);
  ASSERT_EQ(lines.size(), 136u);
  for (const auto& [key, text] : lines) {
    if (key == "time") continue;
    auto v = save_text_to_number(text);
    ASSERT_TRUE(v) << key << "=" << text;
    EXPECT_EQ(*v, after(reset, before, fresh, key)) << name << ", in the file: " << key;
  }
}

TEST(Resets, AscensionLeavesItsStateInMemoryAndInTheFile) { reset_and_restart(Reset::ascension); }
TEST(Resets, FullResetLeavesItsStateInMemoryAndInTheFile) { reset_and_restart(Reset::full); }

TEST(Resets, AscensionClaimsTheAngelsAndTheNewFactorPaysTaps) {
  test::GameWorld g({1080, 1920, 6}, 2000);
  g.start();
  g.s().PermaUArray[0].claimed = 2;
  g.s().PermaUArray[0].unclaimed = 3;
  g.s().money = 5e6;
  restart_new(g.s());
  g.world->restart_now();
  EXPECT_EQ(g.s().PermaUArray[0].claimed, 5);
  EXPECT_EQ(g.s().PermaUArray[0].unclaimed, 0);
  EXPECT_EQ(g.s().money, 0);
  EXPECT_EQ(g.count("tut_01"), 1) << "the tutorial opens again after an ascension";
  g.close_tutorial();
  g.press(1000, 1110, true);  // a tap at GPC 1 with the factor 1 + 5/5
  EXPECT_EQ(g.s().money, 2);
}

TEST(Resets, AscensionWithoutUnclaimedAngelsKeepsTheClaimedCount) {
  GameState s = test::fresh_state();
  s.PermaUArray[0].claimed = 2;
  s.money = 123;
  s.mpc = 40;
  restart_new(s);
  EXPECT_EQ(s.PermaUArray[0].claimed, 2);
  EXPECT_EQ(s.prestige_factor(), 1.4);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(s.mpc, 1);
}

TEST(Resets, RowsOutsideTheSavedCellsAreLeftAlone) {
  GameState s = test::fresh_state();
  s.MpcItems[0].times_bought = 4;
  s.MpcItems[10].times_bought = 6;
  s.GymArray[8].times_bought = 2;
  s.PermaUArray[0].growth_base = 7.5;
  s.AchArray[32].achieved = 1;
  s.video_boost = 2;
  for (auto reset : {restart_new, restart_full}) {
    GameState t = s;
    reset(t);
    EXPECT_EQ(t.MpcItems[0].times_bought, 4);
    EXPECT_EQ(t.MpcItems[10].times_bought, 6);
    EXPECT_EQ(t.GymArray[8].times_bought, 2);
    EXPECT_EQ(t.PermaUArray[0].growth_base, 7.5);
    EXPECT_EQ(t.AchArray[32].achieved, 1);
    EXPECT_EQ(t.video_boost, 2);
  }
}

}  // namespace
}  // namespace ic
