// Strokes through the driver: a stroke on a shop list scrolls it and buys nothing, wherever it
// ends; a finger held still while the camera glides is no stroke and moves nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

std::string at(double x, double y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }

// The centre of the pointer area of the grocery card showing row r.
bool card_of_row(const json& dump, int r, double& x, double& y) {
  for (const json& e : dump["entities"])
    if (e["kind"] == "upgrade_mps" && e["vars"]["mps_array"] == r) {
      x = (e["area"][0].get<double>() + e["area"][2].get<double>()) / 2;
      y = (e["area"][1].get<double>() + e["area"][3].get<double>()) / 2;
      return true;
    }
  return false;
}
int last_row_shown(const json& dump) {
  int last = -1;
  for (const json& e : dump["entities"])
    if (e["kind"] == "upgrade_mps") last = std::max(last, e["vars"]["mps_array"].get<int>());
  return last;
}
bool played(const json& dump, const char* sound) {
  for (const json& s : dump["sounds"])
    if (s["sound"] == sound) return true;
  return false;
}

TEST(Gestures, AStrokeOnAShopListScrollsAndBuysNothingWhereverItEnds) {
  GameRun run;
  auto before = run.script("key right\nframes 90\nset money 1000000000000\nframes 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(before.size(), 1u);
  double x4, y4, x1, y1;
  ASSERT_TRUE(card_of_row(before[0], 4, x4, y4));
  ASSERT_TRUE(card_of_row(before[0], 1, x1, y1));
  // Upward from row 4's card to row 1's, in eight frames: quick and long enough to scroll.
  std::string stroke = "press " + at(x4, y4) + "frames 1\n";
  for (int k = 1; k <= 8; ++k) stroke += "move " + at(x4, y4 + (y1 - y4) * k / 8) + "frames 1\n";
  stroke += "release " + at(x1, y1) + "frames 1\ndump\nframes 30\ndump\n";
  auto after = run.script(stroke);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]["globals"]["groceries"], 0) << "the release over a card bought it";
  EXPECT_EQ(after[0]["globals"]["money"], before[0]["globals"]["money"]);
  EXPECT_FALSE(played(after[0], "snd_buy"));
  EXPECT_EQ(last_row_shown(after[1]), last_row_shown(before[0]) + 1) << "the stroke scrolled one row";
}

TEST(Gestures, AFingerHeldStillThroughAGlideMovesNothing) {
  GameRun run;
  // A tap on the gym button starts the glide; the finger goes down on the room's wall at
  // once and stays there while the camera travels 380 pixels in 30 frames.
  auto out =
      run.script("press-on move_gym\nframes 2\nrelease-on move_gym\nframes 1\ndump\npress 1000 900\nframes 30\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 2u);
  double moved = out[1]["camera"]["x"].get<double>() - out[0]["camera"]["x"].get<double>();
  ASSERT_LT(moved, -300) << "the camera was to be gliding";
  // The same display point: the world point under it moved with the view.
  out = run.script("release " + at(1000 + moved, 900) + "frames 1\ndump\nframes 80\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["camera"]["xTo"], 600) << "a still finger sent the camera back";
  EXPECT_EQ(out[1]["camera"]["xTo"], 600);
  const json* swipe = nullptr;
  for (const json& e : out[0]["entities"])
    if (e["kind"] == "swipe_control") swipe = &e;
  ASSERT_NE(swipe, nullptr);
  EXPECT_NEAR((*swipe)["vars"]["MouseX"].get<double>(), (*swipe)["vars"]["MouseXStart"].get<double>(), 1e-6);
}

}  // namespace
}  // namespace ic
