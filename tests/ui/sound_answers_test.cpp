// Every reward and moment is heard on the frame it happens, through the driver: the dump after
// the action's frame lists its sound, and the dump before it does not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game_world.h"

namespace ic {
namespace {

using json = nlohmann::json;
using test::GameRun;

bool heard(const json& dump, const std::string& sound) {
  for (const json& s : dump["sounds"])
    if (s["sound"] == sound) return true;
  return false;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

const std::string kToTheFight =
    "press-on move_fight\nframes 1\nrelease 880 1296\nframes 80\nset money 1070\nframes 1\n"
    "press-on fight_start\nframes 1\nrelease 200 1290\nframes 1\n";
// At the hand's place, so that a press after the fight's end is a press on the empty ring.
const std::string kPunch = "press 190 1080\nframes 1\nrelease 190 1080\nframes 1\n";

TEST(SoundAnswers, EachRewardAndMomentIsHeardOnItsFrame) {
  const struct Case {
    const char* sound;
    std::string before, action;
    std::uint64_t seed = 1;
  } cases[] = {
      {"snd_achievement", "", "set session_earning 200000\nframes 1\n"},
      {"snd_angel", "frames 5005\n", "press-on angel\nframes 1\n", 3},
      {"snd_punch", kToTheFight, "press-on fight_hand\nframes 1\n"},
      {"snd_fight_won", kToTheFight + repeat(kPunch, 5), repeat(kPunch, 40)},
      {"snd_fight_lost", kToTheFight, "frames 3000\n"},
      {"snd_boost_start", "frames 220\n", "press-on TEST_INTERSTITIAL\nframes 1\n"},
      {"snd_boost_end",
       "frames 220\npress-on TEST_INTERSTITIAL\nframes 1\nrelease-on TEST_INTERSTITIAL\nframes 31990\n", "frames 10\n"},
      {"snd_gym", "set money 15000\nkey left\nframes 70\npress-on buy_gym\nframes 2\n",
       "release-on buy_gym\nframes 1\n"},
      {"snd_card", "key up\nframes 70\npress-on credits\nframes 2\n", "release-on credits\nframes 1\n"},
      {"snd_card", "key up\nframes 70\npress-on full_restart\nframes 2\n", "release-on full_restart\nframes 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sound) + " after " + c.action);
    GameRun r({"[save1]\ntutorial=1\nofm=0\n"}, {1080, 1920, 6}, c.seed);
    auto d = r.script(c.before + "dump\n" + c.action + "dump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(heard(d[0], c.sound));
    EXPECT_TRUE(heard(d[1], c.sound));
  }
}

}  // namespace
}  // namespace ic
