// What a shop tells the player through the driver: a card the balance cannot pay looks it and
// refuses a tap with a sound and a shake; an arrow at the end of its list looks spent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

const json* card(const json& dump, int row) {
  for (const json& e : dump["entities"])
    if (e["kind"] == "upgrade_mpc" && e["vars"]["mpc_array"] == row) return &e;
  return nullptr;
}
const json* price_text(const json& texts, const std::string& price) {
  for (const json& t : texts)
    if (t["kind"] == "upgrade_mpc" && t["text"] == price) return &t;
  return nullptr;
}
bool played(const json& dump, const char* sound) {
  for (const json& s : dump["sounds"])
    if (s["sound"] == sound) return true;
  return false;
}

// Row 1 of the equipment costs 300.
TEST(ShopFeedback, ACardTheBalanceCannotPayLooksItAndRefusesWithASoundAndAShake) {
  GameRun run;
  const std::string tap = "press-on upgrade_mpc 1\nframes 2\nrelease-on upgrade_mpc 1\nframes 1\ndump\ntexts\n";
  auto out = run.script("set money 299\nframes 2\n" + tap + "frames 30\ndump\nset money 300\nframes 2\ndump\ntexts\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(out.size(), 5u);
  const json *refused = card(out[0], 1), *rested = card(out[2], 1), *payable = card(out[3], 1);
  ASSERT_TRUE(refused && rested && payable);
  EXPECT_TRUE(played(out[0], "snd_refuse"));
  EXPECT_FALSE(played(out[0], "snd_buy"));
  EXPECT_EQ(out[0]["globals"]["money"], 299);
  EXPECT_EQ((*refused)["vars"]["affordable"], 0);
  EXPECT_GT((*refused)["vars"]["refused"], 0) << "the card shakes";
  EXPECT_EQ((*rested)["vars"]["refused"], 0) << "and comes to rest";
  EXPECT_EQ((*payable)["vars"]["affordable"], 1);
  const json *muted = price_text(out[1], "300"), *plain = price_text(out[4], "300");
  ASSERT_TRUE(muted && plain);
  EXPECT_NE((*muted)["color"], json::array({0, 0, 0})) << "an unaffordable price is muted";
  EXPECT_EQ((*plain)["color"], json::array({0, 0, 0}));
}

TEST(ShopFeedback, AnArrowAtTheEndOfItsListLooksSpent) {
  GameRun run;
  auto out = run.script("frames 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const json& e : out[0]["entities"]) {
    if (e["kind"] == "mpc_up" || e["kind"] == "mps_up") {
      EXPECT_EQ(e["vars"]["at_end"], 1) << e["kind"];
    }
    if (e["kind"] == "mpc_down" || e["kind"] == "mps_down") {
      EXPECT_EQ(e["vars"]["at_end"], 0) << e["kind"];
    }
  }
}

}  // namespace
}  // namespace ic

namespace ic {
namespace {

// Not by colour alone: a card the balance cannot pay hangs a padlock on its price; paying
// row 1 of the equipment (300) takes its padlock off and leaves the dearer rows' on; the
// gym's buy button hangs one the same way.
TEST(ShopFeedback, ACardTheBalanceCannotPayCarriesAPadlock) {
  auto locks_at = [](double money, std::string_view kind = "upgrade_mpc") {
    test::GameWorld g;
    g.start();
    g.close_tutorial();
    g.s().money = money;
    g.frames(2);
    const Sprite* lock = g.world->sprites().find("spr_ui_price_lock");
    EXPECT_NE(lock, nullptr);
    int locks = 0;
    for (const DrawItem& item : g.world->last_frame().items) {
      const auto* s = std::get_if<DrawSprite>(&item.cmd);
      if (item.kind == kind && s && lock && s->sprite == lock) ++locks;
    }
    return locks;
  };
  const int poor = locks_at(299), paid = locks_at(300);
  EXPECT_GT(paid, 0) << "the dearer rows keep theirs";
  EXPECT_EQ(poor, paid + 1);
  // The gym's buy button, 15000, as well.
  EXPECT_EQ(locks_at(14999, "buy_gym"), 1);
  EXPECT_EQ(locks_at(15000, "buy_gym"), 0);
}

}  // namespace
}  // namespace ic
