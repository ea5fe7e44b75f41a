// The achievement tracker: grants in ascending order at the start of a frame, each row's
// reward, the counters a save brings along, and what an ascension grants again.
#include <gtest/gtest.h>

#include "ach_world.h"
#include "state/resets.h"

namespace ic {
namespace {

using test::AchWorld;

// Reads one number from a dump's AchArray table, the row first and then the column. The tests
// below use column 4, which holds 1 once a row is granted and 0 before.
double cell(const nlohmann::json& dump, int row, int col) { return dump["tables"]["AchArray"][row][col].get<double>(); }

TEST(AchTracker, OneMillionGainsGrantsTheFirstFiveMoneyRowsInOneFrame) {
  test::GameRun run;
  // The first frame runs before the first dump because it pays passive income; without it that
  // income would be mixed into the money difference below.
  auto dumps = run.script("frames 1\ndump\nset session_earning 1000000\nframes 1\ndump\n");
  ASSERT_EQ(dumps.size(), 2u) << run.errors;
  const auto& before = dumps[0]["globals"];
  const auto& after = dumps[1]["globals"];
  // Rows 6 to 9 watch session_earning too, so their zeros show that a million is still short of
  // their thresholds.
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(cell(dumps[1], r, 4), r <= 5 ? 1 : 0) << "row " << r;
  EXPECT_EQ(after["AchGotten"], 5);
  // Rows 1, 2, 3 and 5 pay money, 154061 in all; row 4 pays its 1000 into mps instead, which the
  // next check covers.
  EXPECT_EQ(after["money"].get<double>() - before["money"].get<double>(), 1 + 360 + 20000 + 133700);
  EXPECT_EQ(after["mps"].get<double>() - before["mps"].get<double>(), 1000);
  EXPECT_EQ(after["session_earning"], 1000000) << "rewards are not earnings";
  // The rows are collected in the dump's own order and not sorted, so the comparison checks the
  // order of the popups as well as their rows.
  std::vector<double> rows;
  for (const auto& e : dumps[1]["entities"])
    if (e["kind"] == "ach_display") rows.push_back(e["vars"]["ach_row"].get<double>());
  EXPECT_EQ(rows, (std::vector<double>{1, 2, 3, 4, 5})) << "one popup per grant, in order, each with its row";
}

// Each row at exactly its threshold, with every other row already held; one below it first.
struct RewardCase {
  int row;
  double money, mpc, mps, ofm;  // added to the base values
  double mpc_mult, mps_mult;    // added to the multipliers of item rows 1 to 9
};
// Values follow the member order: {12, 0, 0, 0, 0, 0.5, 0} expects 0.5 more on each MpcItems
// multiplier from 1 to 9 and no other change.
constexpr RewardCase kRewards[] = {
    {1, 1, 0, 0, 0, 0, 0},      {2, 360, 0, 0, 0, 0, 0},    {3, 20000, 0, 0, 0, 0, 0}, {4, 0, 0, 1000, 0, 0, 0},
    {5, 133700, 0, 0, 0, 0, 0}, {6, 1, 0, 0, 0, 0, 0},      {7, 1, 0, 0, 0, 0, 0},     {8, 1, 0, 0, 0, 0, 0},
    {9, 1, 0, 0, 0, 0, 0},      {10, 5, 0, 0, 0, 0, 0},     {11, 0, 1, 0, 0, 0, 0},    {12, 0, 0, 0, 0, 0.5, 0},
    {13, 0, 0, 0, 0, 1.5, 0},   {14, 0, 0, 0, 0, 1, 0},     {15, 0, 0, 0, 0, 0.5, 0},  {16, 0, 0, 0, 0, 3, 0},
    {17, 18, 0, 0, 0, 0, 0},    {18, 0, 0, 0, 0, 0, 0.5},   {19, 0, 0, 0, 0, 0, 0.5},  {20, 0, 0, 0, 0, 0, 1.5},
    {21, 0, 0, 0, 0, 0, 3.5},   {22, 10, 0, 0, 0, 0, 0},    {23, 0, 2, 0, 0, 0, 0},    {24, 0, 0, 0, 4, 0, 0},
    {25, 0, 0, 0, 0, 1, 0},     {26, 0, 0, 0, 0, 2, 0},     {27, 0, 0, 0, 1, 0, 0},    {28, 0, 100, 0, 0, 0, 0},
    {29, 0, 0, 0, 7, 0, 0},  // the gym's offline rate doubled: 7 becomes 14
    {30, 0, 0, 0, 0, 1, 1},     {31, 0, 0, 0, 10000, 0, 0},
};

// Gives the counter that a row's threshold is measured against, as a member pointer, so the caller
// can set it through s.*. The tests run in ascending order and each relies on the ones before it:
// row 17 fails the first two and gets groceries. It is meant for rows 1 to 31.
double GameState::*counter_of(int row) {
  if (row <= 9) return &GameState::session_earning;
  if (row <= 16) return &GameState::lifetime_number_of_taps;
  if (row <= 21) return &GameState::groceries;
  if (row <= 26) return &GameState::equipement;
  return &GameState::gym_items;
}

TEST(AchTracker, EachRowGrantsAtItsThresholdAndPaysItsReward) {
  for (const auto& c : kRewards) {
    AchWorld g;
    GameState& s = g.s();
    // Rows share counters, so raising one to a late row's threshold would also grant the earlier
    // rows and mix their rewards in.
    g.hold_all_but({c.row});
    // The save starts ofm at 0, where row 29's doubling would not show.
    s.ofm = 7;
    s.*counter_of(c.row) = g.ach(c.row).threshold - 1;
    g.frames(1);
    EXPECT_EQ(g.ach(c.row).achieved, 0) << "row " << c.row << " one below its threshold";
    EXPECT_TRUE(g.popups().empty()) << "row " << c.row;

    s.*counter_of(c.row) = g.ach(c.row).threshold;
    // A full copy, taken after the counter is set, so that the differences below hold only what
    // the granting frame changed.
    const GameState before = s;
    g.frames(1);
    EXPECT_EQ(g.ach(c.row).achieved, 1) << "row " << c.row << " at its threshold";
    // AchGotten holds the row granted last, not how many are held.
    EXPECT_EQ(s.AchGotten, c.row);
    ASSERT_EQ(g.popups().size(), 1u) << "row " << c.row;
    EXPECT_EQ(g.popups()[0]->row(), c.row);
    EXPECT_EQ(s.money - before.money, c.money) << "row " << c.row;
    EXPECT_EQ(s.mpc - before.mpc, c.mpc) << "row " << c.row;
    EXPECT_EQ(s.mps - before.mps, c.mps) << "row " << c.row;
    EXPECT_EQ(s.ofm - before.ofm, c.ofm) << "row " << c.row;
    EXPECT_EQ(s.session_earning, before.session_earning) << "row " << c.row;
    // Items 0 and 10 lie just outside the paid range and must keep their multipliers.
    for (size_t r = 0; r <= 10; ++r) {
      bool paid = r >= 1 && r <= 9;
      EXPECT_EQ(s.MpcItems[r].multiplier - before.MpcItems[r].multiplier, paid ? c.mpc_mult : 0)
          << "row " << c.row << ", equipment " << r;
      EXPECT_EQ(s.MPSArray[r].multiplier - before.MPSArray[r].multiplier, paid ? c.mps_mult : 0)
          << "row " << c.row << ", groceries " << r;
    }
    // The counter still stands at the threshold and the first popup is still sliding in, so a
    // repeated grant would show as a second popup.
    g.frames(1);
    EXPECT_EQ(g.popups().size(), 1u) << "row " << c.row << " is granted once";
  }
}

TEST(AchTracker, FillerRowsAreNeverGranted) {
  AchWorld g;
  g.s().session_earning = 1e300;
  g.s().gym_items = 1e9;
  g.frames(1);
  EXPECT_EQ(g.ach(0).achieved, 0);
  EXPECT_EQ(g.ach(32).achieved, 0);
  // Row 31 is the control: its grant shows that the tracker ran with these counters, so the zeros
  // of rows 0 and 32 mean something.
  EXPECT_EQ(g.ach(31).achieved, 1);
}

TEST(AchTracker, ASaveWithCountersPastThresholdsGrantsThemInTheFirstFrame) {
  // The fixture's constructor ran the first frame.
  AchWorld g("session=60000\nlifetime_taps=1500\ngroceries=12\n");
  std::vector<int> granted;
  for (int r = 1; r <= 31; ++r)
    if (g.ach(r).achieved == 1) granted.push_back(r);
  // 60000 earned reaches rows 1 to 3, 1500 taps rows 10 and 11, and 12 groceries row 17.
  EXPECT_EQ(granted, (std::vector<int>{1, 2, 3, 10, 11, 17}));
  EXPECT_EQ(g.s().AchGotten, 17);
  EXPECT_EQ(g.popups().size(), 6u);
}

TEST(AchTracker, AnAscensionGrantsTheMoneyRowsAgainButNotTheTapRows) {
  AchWorld g;
  g.s().session_earning = 100;
  g.s().lifetime_number_of_taps = 10;
  g.frames(1);
  ASSERT_EQ(g.ach(1).achieved, 1);
  ASSERT_EQ(g.ach(10).achieved, 1);

  restart_new(g.s());
  g.world->restart_now();
  // With the tap counter still at 10, only row 10's kept achieved mark stops it from paying again
  // in this frame.
  g.frames(1);
  EXPECT_EQ(g.ach(1).achieved, 0);
  EXPECT_EQ(g.ach(10).achieved, 1) << "the ascension keeps the tap rows";
  EXPECT_EQ(g.s().lifetime_number_of_taps, 10);
  g.s().session_earning = 100;
  const double money = g.s().money;
  g.frames(1);
  EXPECT_EQ(g.ach(1).achieved, 1);
  EXPECT_EQ(g.s().money - money, 1) << "row 1 pays again, row 10 does not";
  ASSERT_EQ(g.popups().size(), 1u);
  EXPECT_EQ(g.popups()[0]->row(), 1);
}

}  // namespace
}  // namespace ic
