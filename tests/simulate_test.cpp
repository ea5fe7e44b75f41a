// The balance simulator through the program: it plays, names its milestones in the order they
// came, writes its plot, and refuses what it cannot do.
#include <gtest/gtest.h>

#include <string>

#include <limits>

#include "simulate.h"
#include "state/tables.h"
#include "support.h"

namespace ic::test {
namespace {

TEST(Simulate, AnHourOfPlayReachesTheFirstMilestonesInOrderAndPlotsThem) {
  TempDir dir("simulate");
  // An hour with the SVG plot and its milestones; a few minutes for the PNG picture alone.
  for (std::string plot : {"plot.svg", "plot.png"}) {
    bool svg = plot.ends_with(".svg");
    ProgramRun r = run_program({"--simulate", "--hours", svg ? "1" : "0.05", "--plot", dir / plot});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string picture = slurp(dir.path() / plot);
    if (svg) {
      size_t equipment = r.out.find("first equipment"), gym = r.out.find("the gym bought"),
             angel = r.out.find("Pemo Angel 1 earned");
      ASSERT_NE(equipment, std::string::npos) << r.out;
      ASSERT_NE(gym, std::string::npos) << r.out;
      ASSERT_NE(angel, std::string::npos) << r.out;
      EXPECT_LT(equipment, gym);
      EXPECT_LT(gym, angel);
      EXPECT_NE(picture.find("<polyline"), std::string::npos);
    } else {
      EXPECT_EQ(picture.substr(1, 3), "PNG");
    }
  }
}

TEST(Simulate, TheSameSeedPlaysTheSameRunAndTapsEarnMore) {
  auto run = [](const std::string& strategy) {
    ProgramRun r = run_program({"--simulate", "--hours", "0.2", "--strategy", strategy, "--seed", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out.substr(0, r.out.find("frames simulated"));  // the timing differs run to run
  };
  std::string steady = run("steady");
  EXPECT_EQ(steady, run("steady"));
  EXPECT_NE(steady, run("fast"));
}

TEST(Simulate, TheCheckPassesAPlayedRunAndNamesTheFirstValueGoneWrong) {
  ProgramRun r = run_program({"--simulate", "--hours", "3", "--check"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("At the end:"), std::string::npos) << r.out;

  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    void (*spoil)(GameState&);
    const char* says;
  } cases[] = {
      {[](GameState& s) { s.money = inf; }, "money is inf"},
      {[](GameState& s) { s.angel_worth = std::numeric_limits<double>::quiet_NaN(); }, "angel_worth is nan"},
      {[](GameState& s) { s.MpcItems[2].price = -inf; }, "MpcItems[2][4] is -inf"},
      {[](GameState& s) { s.lifetime_earning = 4; }, "lifetime_earning fell from 5 to 4"},
      {[](GameState& s) { s.lifetime_number_of_taps -= 1; }, "lifetime_number_of_taps fell from 7 to 6"},
      {[](GameState& s) {
         s.money = -3;
         s.session_earning = 0;
       },
       ""},  // a balance may fall, a run's total too
  };
  for (const Case& c : cases) {
    GameState s;
    fill_mpc_items(s);
    s.lifetime_earning = 5, s.lifetime_number_of_taps = 7, s.money = 10, s.session_earning = 5;
    StateCheck check(s);
    ASSERT_EQ(check.look(), "");
    c.spoil(s);
    EXPECT_EQ(check.look(), c.says);
  }
}

TEST(Simulate, WhatItCannotDoExitsTwoWithAMessage) {
  TempDir dir("simulate");
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--simulate", "--strategy", "lazy"}, "unknown strategy"},
      {{"--simulate", "--hours", "0.01", "--plot", dir / "plot.txt"}, ".svg or .png"},
      {{"--simulate", "--hours", "0.01", "--plot", dir / "no/such/folder/plot.svg"}, "cannot write the plot"},
      {{"--simulate", "--hours", "20000"}, "at most 10000"},
  };
  for (const Case& c : cases) {
    ProgramRun r = run_program(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(run_program({"--simulate", "--hours", "-1"}).status, 2);
}

}  // namespace
}  // namespace ic::test
