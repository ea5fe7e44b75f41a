// The top of the numbers: balances, rates, prices and totals near the largest finite double
// stop there rather than becoming infinite, a price past the top is never paid, and a save
// written there loads back whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

constexpr double kMax = std::numeric_limits<double>::max();

// Every number of a dump's globals and tables is finite (a non-finite one prints as null; an
// angel's worth with no angel flying is empty, and prints so too).
void expect_finite(const json& dump, const std::string& when) {
  for (const auto& [name, v] : dump["globals"].items())
    EXPECT_TRUE(v.is_string() || v.is_number() || (name == "angel_worth" && v.is_null())) << name << " " << when;
  for (const auto& [table, rows] : dump["tables"].items())
    for (const json& row : rows)
      for (const json& cell : row)
        EXPECT_TRUE(cell.is_string() || cell.is_number()) << table << " " << when << ": " << row.dump();
}

TEST(TopOfTheNumbers, TenMinutesAtTheTopStayFiniteAndTheSaveLoadsBackWhole) {
  const std::string save =
      "[save1]\ntutorial=1\nofm=1e308\nmoney=1.7e308\nmps=1e308\nmpc=1e308\nlifetime=1.7e308\n"
      "session=1.7e308\n";
  GameRun run(save);
  // Ten minutes of frames with taps on the biceps and a caught angel's worth at the top.
  std::string script = "set video_boost 2\nset fast_multiplier 1.4\n";
  for (int k = 0; k < 20; ++k) script += "press 1000 1110\nframes 2\nrelease 1000 1110\nframes 1798\n";
  script += "dump\nquit\n";
  auto out = run.script(script);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 1u);
  expect_finite(out[0], "after ten minutes");
  const json& g = out[0]["globals"];
  EXPECT_EQ(g["money"], kMax) << "the balance stops at the top";
  EXPECT_EQ(g["lifetime_earning"], kMax);
  EXPECT_EQ(g["session_earning"], kMax);

  // The save written at game end loads back with every value as it was.
  GameRun again(run.g.saves.files["Save.sav"]);
  auto back = again.script("dump\n");
  ASSERT_EQ(back.size(), 1u);
  expect_finite(back[0], "loaded back");
  for (const char* v : {"money", "lifetime_earning", "session_earning", "mps", "mpc", "ofm"})
    EXPECT_EQ(back[0]["globals"][v], g[v]) << v;
  json tables = out[0]["tables"], loaded = back[0]["tables"];
  for (json* t : {&tables, &loaded}) (*t)["PermaUArray"][0][1] = 0;  // the growth base starts again
  EXPECT_EQ(loaded, tables);
}

const json* card(const json& dump, int row) {
  for (const json& e : dump["entities"])
    if (e["kind"] == "upgrade_mpc" && e["vars"]["mpc_array"] == row) return &e;
  return nullptr;
}

TEST(TopOfTheNumbers, APricePastTheTopIsNeverPaidAndShowsAsTheTop) {
  GameRun run;
  // Row 1 bought a million times: its next price is past every double.
  const std::string tap = "press-on upgrade_mpc 1\nframes 2\nrelease-on upgrade_mpc 1\nframes 1\n";
  auto out = run.script("set MpcItems[1][3] 1000000\nset MpcItems[1][4] 1e300\nset money 1.7e308\nframes 2\n" + tap +
                        "dump\nset money 1.7976931348623157e308\nframes 2\n" + tap + "dump\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 3u);
  const json& bought = out[0];
  EXPECT_EQ(bought["tables"]["MpcItems"][1][3], 1000001) << "the price it had was paid";
  EXPECT_EQ(bought["tables"]["MpcItems"][1][4], kMax) << "the next stops at the top";
  expect_finite(bought, "after the purchase");
  const json& refused = out[1];
  EXPECT_EQ(refused["globals"]["money"], kMax) << "a price at the top is never paid";
  EXPECT_EQ(refused["tables"]["MpcItems"][1][3], 1000001);
  ASSERT_NE(card(refused, 1), nullptr);
  EXPECT_EQ((*card(refused, 1))["vars"]["affordable"], 0);
  bool shown = false;
  for (const json& t : out[2])
    if (t["kind"] == "upgrade_mpc") {
      const std::string s = t["text"];
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
      shown |= s == "1.80e308";
    }
  EXPECT_TRUE(shown) << out[2].dump();
}

}  // namespace
}  // namespace ic
