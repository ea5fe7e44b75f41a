// Whole numbers from doubles that no int can hold: the checked conversion and the game's uses
// of it, which must neither fault nor act on a wrapped value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game_world.h"
#include "runtime/checked_int.h"

namespace ic {
namespace {

TEST(CheckedInt, HoldsWhatAnIntHoldsAndRefusesTheRest) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    std::optional<int> want;
  } cases[] = {
      {0, 0},
      {7.9, 7},
      {-7.9, -7},
      {2147483647, 2147483647},
      {2147483647.9, 2147483647},
      {-2147483648, -2147483648},
      {-2147483648.9, -2147483648},
      {2147483648, {}},
      {-2147483649, {}},
      {4294967297, {}},
      {1e300, {}},
      {-1e300, {}},
      {inf, {}},
      {-inf, {}},
      {std::nan(""), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(to_int(c.v), c.want) << c.v;
  EXPECT_EQ(to_int_or(1e300, -1), -1);
}

// Handles, sprite frames and gym places far outside the int range: the lists find no item
// and do not scroll, the rest goes on as if nothing were there.
TEST(CheckedInt, GameValuesOutsideTheIntRangeAreNoEntityAndNoFault) {
  test::GameRun run;
  auto out = run.script(
      "set buttonDg 1e300\nset button1g -1e300\nset button5g 4294967297\n"
      "set GymArray[1][8] 1e300\nset gym_unlocked 1\nset money 1e9\n"
      "press-on mpc_down\nframes 1\nrelease-on mpc_down\nframes 30\n"
      "press-on upgrade_ofm 1\nframes 1\nrelease-on upgrade_ofm 1\nframes 5\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["globals"]["buttonDg"], -1) << "a handle no int holds names no entity";
}

}  // namespace
}  // namespace ic
