// The fight through the driver, as a player reaches it: the main screen's "Fight" button, the
// ring at rest and its reminder, a whole fight away from the ring, the challenge button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

std::vector<const json*> of_kind(const json& dump, const std::string& kind) {
  std::vector<const json*> out;
  for (const json& e : dump["entities"])
    if (e["kind"] == kind) out.push_back(&e);
  return out;
}
const json& one(const json& dump, const std::string& kind) {
  auto all = of_kind(dump, kind);
  EXPECT_EQ(all.size(), 1u) << kind;
  static const json none = json::object();
  return all.empty() ? none : *all.front();
}
std::vector<std::string> texts_of(const json& texts, const std::string& kind) {
  std::vector<std::string> out;
  for (const json& t : texts)
    if (t["kind"] == kind) out.push_back(t["text"]);
  return out;
}

// To the ring from the main screen, the camera at rest there.
const char* kToTheRing = "press-on move_fight\nframes 1\nrelease 880 1296\nframes 80\n";

TEST(FightDriver, MoveFightLeadsFromTheMainScreenToTheRingThroughTheGate) {
  GameRun r;
  auto d = r.script(std::string(kToTheRing) + "dump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(d[0]["camera"]["xTo"], 200);
  EXPECT_EQ(d[0]["camera"]["yTo"], 1080);
  EXPECT_LT(std::abs(d[0]["camera"]["x"].get<double>() - 200), 1);
  for (const json& s : d[0]["sounds"]) EXPECT_NE(s["sound"], "snd_move");
  EXPECT_EQ(one(d[0], "move_fight")["sprite"], "spr_move_fight");

  // With the gate closed, or toward no screen in use (from the gym, two screens left is
  // off the grid), nothing moves.
  struct Case {
    const char* before;
    double x, y;
  } cases[] = {{"set limit_clicks 1\nframes 0\n", 1000, 1080}, {"key left\nframes 70\n", 600, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    GameRun g;
    auto out = g.script(std::string(c.before) + "press-on move_fight\nframes 1\ndump\n");
    ASSERT_EQ(g.status, 0) << g.errors;
    EXPECT_EQ(out[0]["camera"]["xTo"], c.x);
    EXPECT_EQ(out[0]["camera"]["yTo"], c.y);
  }
}

TEST(FightDriver, TheRingAtRestAsksForTheThresholdAndAPressBelowItDoesNothing) {
  GameRun r;
  auto d = r.script(
      std::string(kToTheRing) +
      "set money 1069\nframes 1\ntexts\ndump\npress-on fight_start\nframes 1\nrelease 200 1290\nframes 1\ndump\n"
      "set money 1070\nframes 1\ndump\npress-on fight_start\nframes 1\nrelease 200 1290\nframes 1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(texts_of(d[0], "text"), std::vector<std::string>{"Come back# when you have #1070 $"});
  EXPECT_EQ(texts_of(d[0], "fight_start"), std::vector<std::string>{"Ready"});
  EXPECT_EQ(one(d[1], "fight_start")["frame"], 1);
  EXPECT_TRUE(of_kind(d[2], "fight").empty());
  EXPECT_EQ(d[2]["globals"]["money"], 1069);
  EXPECT_EQ(one(d[3], "fight_start")["frame"], 0);
  const json& fight = one(d[4], "fight");
  EXPECT_EQ(fight["x"], 200);
  EXPECT_EQ(fight["y"], 1290);
  EXPECT_EQ(fight["vars"]["can_hit"], 0);
  const json& hand = one(d[4], "fight_hand");
  EXPECT_EQ(hand["x"], 190);
  EXPECT_EQ(hand["y"], 1080);
  EXPECT_EQ(hand["xscale"], 3);
  EXPECT_EQ(hand["yscale"], 3);
  EXPECT_EQ(d[4]["globals"]["money"], 1070);
  EXPECT_EQ(d[4]["globals"]["fight_start"], 1);
  EXPECT_FALSE(one(d[4], "fight_start")["active"].get<bool>());
  EXPECT_FALSE(one(d[4], "text")["active"].get<bool>());
}

// Started at the ring, then left for the gym and the main screen: the fight goes on there and
// is lost, and the ring is ready again when the player comes back.
TEST(FightDriver, AFightRunsOnWhileThePlayerIsElsewhere) {
  GameRun r;
  auto d = r.script(std::string(kToTheRing) +
                    "set money 1070\nframes 1\npress-on fight_start\nframes 1\nrelease 200 1290\nframes 1\n"
                    "press-on back_right\nframes 2\nrelease-on back_right\nframes 70\nkey right\nframes 60\ndump\n"
                    "frames 210\ndump\nframes 150\ntexts\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["camera"]["xTo"], 1000);
  const json& fight = one(d[0], "fight");
  EXPECT_LT(fight["vars"]["hp"].get<double>(), 50);
  EXPECT_TRUE(of_kind(d[1], "fight").empty());
  EXPECT_EQ(of_kind(d[1], "loss").size(), 1u);
  EXPECT_EQ(d[1]["globals"]["fights_won"], 0);
  EXPECT_EQ(texts_of(d[2], "text"), std::vector<std::string>{"Come back# when you have #1070 $"});
}

// Tapping the fist every other frame outpaces the falls; the prize and the next threshold show.
TEST(FightDriver, ATappedFightIsWonAndTheNextOneAsksForMore) {
  GameRun r;
  std::ostringstream s;
  s << kToTheRing << "set money 1070\nframes 1\npress-on fight_start\nframes 1\nrelease 200 1290\nframes 1\n";
  for (int k = 0; k < 40; ++k) s << "press 190 1080\nrelease 190 1080\nframes 2\n";
  s << "dump\ntexts\nframes 150\ntexts\n";
  auto d = r.script(s.str());
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["globals"]["fights_won"], 1);
  EXPECT_EQ(d[0]["globals"]["money"], 1100);
  EXPECT_EQ(of_kind(d[0], "win").size(), 1u);
  EXPECT_EQ(texts_of(d[1], "win"), (std::vector<std::string>{"You#Win", "+30 Gains"}));
  EXPECT_EQ(texts_of(d[2], "text"), std::vector<std::string>{"Come back# when you have #1144.90 $"});
}

TEST(FightDriver, TheChallengeButtonWaitsForTenThousandEarned) {
  GameRun r;
  const char* to_equipment = "key right\nframes 70\nkey right\nframes 70\n";
  auto d = r.script(std::string(to_equipment) +
                    "set lifetime_earning 9999\nframes 1\ntexts\npress-on challange\nframes 2\ndump\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(texts_of(d[0], "challange").empty());
  EXPECT_EQ(one(d[1], "challange")["frame"], 0);
  EXPECT_EQ(d[1]["camera"]["yTo"], 1080);
  EXPECT_TRUE(of_kind(d[1], "start_fight").empty());
}

// Pressed again and again, while the camera glides and after it arrives: the target stays
// on the challenge screen, which holds one fight card.
TEST(FightDriver, ManyPressesOnTheChallengeButtonStayOnTheChallengeScreen) {
  GameRun r;
  std::ostringstream s;
  s << "key right\nframes 70\nkey right\nframes 70\nset lifetime_earning 10000\nframes 1\ntexts\n";
  for (int k = 0; k < 6; ++k) s << "press 1942 768\nframes 1\nrelease 1942 768\nframes " << (k < 3 ? 1 : 40) << "\n";
  s << "frames 80\ndump\n";
  auto d = r.script(s.str());
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(texts_of(d[0], "challange"), std::vector<std::string>{"Fight"});
  EXPECT_EQ(d[1]["camera"]["xTo"], 1800);
  EXPECT_EQ(d[1]["camera"]["yTo"], 1800);
  ASSERT_EQ(of_kind(d[1], "start_fight").size(), 1u);
  EXPECT_EQ(one(d[1], "start_fight")["x"], 1760);
  EXPECT_EQ(one(d[1], "start_fight")["y"], 1850);
  EXPECT_EQ(one(d[1], "challange")["frame"], 1);
}

// The challenge screen sends the player to the ring, and its button answers through the gate.
TEST(FightDriver, TheChallengeScreensRingButtonGlidesToTheRing) {
  const std::string to_challenge =
      "key right\nframes 70\nkey right\nframes 70\nset lifetime_earning 10000\nframes 1\n"
      "press 1942 768\nframes 1\nrelease 1942 768\nframes 80\n";
  for (bool gate_open : {true, false}) {
    SCOPED_TRACE(gate_open ? "gate open" : "gate closed");
    GameRun r;
    auto d = r.script(to_challenge + (gate_open ? "" : "set limit_clicks 1\n") +
                      "press-on to_ring\nframes 1\nrelease-on to_ring\nframes 120\ndump\ntexts\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(d[0]["camera"]["xTo"], gate_open ? 200 : 1800);
    EXPECT_EQ(d[0]["camera"]["yTo"], gate_open ? 1080 : 1800);
    EXPECT_EQ(texts_of(d[1], "to_ring"), std::vector<std::string>{"Ring"});
  }
}

}  // namespace
}  // namespace ic
