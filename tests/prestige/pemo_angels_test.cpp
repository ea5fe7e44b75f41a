// Earning Pemo Angels through the driver: the thresholds of a run that starts without unclaimed
// angels, one angel a frame from a large balance, the lower thresholds of a start with unclaimed
// angels in the file, and what the panel's info face shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

std::string num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

double unclaimed(const json& dump) { return dump["tables"]["PermaUArray"][0][2].get<double>(); }
double base(const json& dump) { return dump["tables"]["PermaUArray"][0][1].get<double>(); }

// For each threshold in turn: a balance a hair below it earns nothing, the threshold itself
// earns exactly one angel, and spending the balance afterwards takes none back.
void expect_thresholds(GameRun& run, const std::vector<double>& thresholds, double unclaimed_at_start) {
  for (size_t k = 0; k < thresholds.size(); ++k) {
    const double t = thresholds[k];
    auto out = run.script("set money " + num(t * (1 - 1e-12)) + "\nframes 1\ndump\nset money " + num(t) +
                          "\nframes 1\ndump\nset money 0\nframes 1\ndump\n");
    ASSERT_EQ(out.size(), 3u) << run.errors;
    const double before = unclaimed_at_start + k;
    EXPECT_EQ(unclaimed(out[0]), before) << "below threshold " << t;
    EXPECT_EQ(unclaimed(out[1]), before + 1) << "at threshold " << t;
    EXPECT_EQ(base(out[1]), 2.5 + k + 1) << "the base grows with each angel";
    EXPECT_EQ(unclaimed(out[2]), before + 1) << "spending keeps the angel";
  }
}

TEST(PemoAngels, ThresholdsOfARunWithoutUnclaimedAngels) {
  GameRun run;
  expect_thresholds(run,
                    {1000000, 3500000, 20250000, 166375000, 1785062500, 23730468750, 377149515625, 6983372960937.5}, 0);
}

TEST(PemoAngels, ALargeBalanceEarnsOneAngelAFrame) {
  GameRun run;
  std::string script = "set money 1000000000000\n";
  for (int k = 0; k < 8; ++k) script += "frames 1\ndump\n";
  auto out = run.script(script);
  ASSERT_EQ(out.size(), 8u) << run.errors;
  for (int k = 0; k < 7; ++k) EXPECT_EQ(unclaimed(out[k]), k + 1) << "frame " << k + 1;
  EXPECT_EQ(unclaimed(out[7]), 7) << "the eighth asks 6983372960937.5";
  EXPECT_EQ(out[7]["globals"]["money"], 1000000000000.0) << "an angel costs nothing";
}

TEST(PemoAngels, UnclaimedAngelsInTheFileLowerTheNextThreshold) {
  GameRun run;
  // The restart saves the three angels and reads them back; the base starts at 2.5 again.
  auto out = run.script("set PermaUArray[0][2] 3\nset PermaUArray[0][1] 5.5\nrestart\ndump\n");
  ASSERT_EQ(out.size(), 1u) << run.errors;
  EXPECT_EQ(unclaimed(out[0]), 3);
  EXPECT_EQ(base(out[0]), 2.5);
  expect_thresholds(run, {15625000, 150062500, 1845281250}, 3);
}

// The texts a dump-less frame drew for one kind.
std::vector<json> texts_of(const json& texts, const std::string& kind) {
  std::vector<json> out;
  for (const json& t : texts)
    if (t["kind"] == kind) out.push_back(t);
  return out;
}

TEST(PemoAngels, TheInfoFaceShowsBothCountsTheNextThresholdAndTheFactor) {
  GameRun run;
  auto out = run.script("set PermaUArray[0][5] 3\nset money 3600000\nframes 2\ndump\ntexts\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  json panel;
  for (const json& e : out[0]["entities"])
    if (e["kind"] == "PemoAngels") panel = e;
  ASSERT_FALSE(panel.is_null());
  EXPECT_EQ(panel["sprite"], "spr_ui_angel_info");
  EXPECT_EQ(panel["visible"], true);
  // The card may stand scaled; its texts keep their places on its art.
  const double x = panel["x"], y = panel["y"], kx = panel["xscale"], ky = panel["yscale"];
  auto texts = texts_of(out[1], "PemoAngels");
  ASSERT_EQ(texts.size(), 6u) << out[1].dump();
  struct Want {
    const char* text;
    double dx, dy;
    std::vector<int> color;
    const char* font;
  } want[] = {{"2", 0, -10, {0, 0, 0}, "font1"},
              {"3", 0, 32, {0, 0, 0}, "font1"},
              {"next: 20.25 M", 52, -10, {74, 70, 88}, "font1"},
              {"income \u00d71.60", 52, 32, {74, 70, 88}, "font1"},
              {"Unclaimed", -56, -10, {74, 70, 88}, "font3"},  // the captions, in the bold
              {"Claimed", -56, 32, {74, 70, 88}, "font3"}};
  for (size_t k = 0; k < std::size(want); ++k) {
    EXPECT_EQ(texts[k]["text"], want[k].text);
    EXPECT_DOUBLE_EQ(texts[k]["x"], x + want[k].dx * kx) << want[k].text;
    EXPECT_DOUBLE_EQ(texts[k]["y"], y + want[k].dy * ky) << want[k].text;
    EXPECT_EQ(texts[k]["font"], want[k].font) << want[k].text;
    EXPECT_EQ(texts[k]["color"], want[k].color) << want[k].text;
  }
}

TEST(PemoAngels, ADamagedCountNeverStopsTheGame) {
  GameRun run;
  // A hand-edited file could hold any count: a threshold past every double shows no next line.
  auto out = run.script("set PermaUArray[0][2] 100000\nset money 1e300\nframes 3\ndump\ntexts\n");
  ASSERT_EQ(out.size(), 2u) << run.errors;
  EXPECT_EQ(unclaimed(out[0]), 100000);
  auto texts = texts_of(out[1], "PemoAngels");
  ASSERT_EQ(texts.size(), 5u) << out[1].dump();  // the counts, the factor and the two captions
  EXPECT_EQ(texts[0]["text"], "100000");
  EXPECT_EQ(texts[2]["text"], "income \u00d71");
}

}  // namespace
}  // namespace ic
