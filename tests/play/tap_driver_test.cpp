// The road of one tap through the driver: what it earns, what it plays and shows, the gate.
#include <gtest/gtest.h>

#include "game_world.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

int count_kind(const json& dump, const std::string& kind) {
  int n = 0;
  for (const json& e : dump["entities"]) n += e["kind"] == kind;
  return n;
}

// With 3 a tap, a prestige factor of 1.4 from the 2 in the table cell, a streak of 1.2 and a boost
// of 2, the tap earns 3 * 1.4 * 1.2 * 2 = 10.08.
TEST(TapDriver, ATapEarnsPlaysShowsAndClosesTheGate) {
  GameRun run;
  auto out = run.script(
      "set mpc 3\nset PermaUArray[0][5] 2\nset fast_multiplier 1.2\nset video_boost 2\ndump\n"
      "press-on tap_gain_invisible\nframes 1\ndump\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 3u);
  // The output is two dumps and the texts. The first dump takes the sounds started before the tap,
  // so this second one lists the tap's sound alone.
  const json& after = out[1];
  const double t = 3 * 1.4 * 1.2 * 2;
  EXPECT_DOUBLE_EQ(after["globals"]["money"].get<double>(), t);
  EXPECT_DOUBLE_EQ(after["globals"]["lifetime_earning"].get<double>(), t);
  EXPECT_DOUBLE_EQ(after["globals"]["session_earning"].get<double>(), t);
  EXPECT_EQ(after["globals"]["number_of_taps"], 1);
  EXPECT_EQ(after["globals"]["limit_clicks"], 1);
  ASSERT_EQ(after["sounds"].size(), 1u);
  EXPECT_EQ(after["sounds"][0]["sound"], "snd_tap");
  EXPECT_EQ(after["sounds"][0]["priority"], 3);
  EXPECT_EQ(count_kind(after, "gain_text"), 1);
  bool shown = false;
  for (const json& text : out[2]) shown |= text["kind"] == "gain_text" && text["text"] == "+ 10.08";
  EXPECT_TRUE(shown) << out[2].dump();
}

// An accepted press shuts the gate for the next frame, so presses 1, 3, 5 and 7 earn 1 each.
TEST(TapDriver, PressesOnConsecutiveFramesCountEverySecondOne) {
  GameRun run;
  std::string script;
  for (int k = 0; k < 8; ++k) script += "press-on tap_gain_invisible\nrelease-on tap_gain_invisible\nframes 1\n";
  auto out = run.script(script + "dump\n");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["globals"]["money"], 4);
  EXPECT_EQ(out[0]["globals"]["number_of_taps"], 4);
  int taps = 0;
  // No dump came before this one, so earlier sounds may be listed too and the taps are counted by
  // name.
  for (const json& s : out[0]["sounds"]) taps += s["sound"] == "snd_tap";
  EXPECT_EQ(taps, 4);
}

// The texts `main_top` drew that name a streak.
std::vector<std::string> streak_texts(const json& texts) {
  std::vector<std::string> out;
  for (const json& t : texts)
    if (t["kind"] == "main_top" && t["text"].get<std::string>().find("streak") != std::string::npos)
      out.push_back(t["text"]);
  return out;
}

// Fifty quick taps: once their window ends the streak pays 1.4 and the main screen says so
// under the balance, as long as it pays; a window without taps ends it and the words go.
TEST(TapDriver, AStreakThatPaysMoreSaysSoOnTheMainScreen) {
  GameRun run;
  std::string taps;
  for (int k = 0; k < 50; ++k) taps += "press-on tap_gain_invisible\nrelease-on tap_gain_invisible\nframes 2\n";
  auto out = run.script(taps + "texts\nframes 510\ndump\ntexts\nframes 400\ndump\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 5u);
  EXPECT_TRUE(streak_texts(out[0]).empty()) << "nothing to say before the window ends";
  EXPECT_EQ(out[1]["globals"]["fast_multiplier"], 1.4);
  EXPECT_EQ(streak_texts(out[2]), std::vector<std::string>{"\u00d71.4 streak"});
  EXPECT_EQ(out[3]["globals"]["fast_multiplier"], 1);
  EXPECT_TRUE(streak_texts(out[4]).empty());
}

}  // namespace
}  // namespace ic
