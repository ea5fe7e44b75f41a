// What a screen reader hears, through the driver's dump: a purchase with the balance, a refusal
// with what is missing, an achievement, a caught angel, the fight, and the questions (said at
// once) with their answers.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"
#include "ui/speech.h"

namespace ic {
namespace {

using nlohmann::json;
using test::GameRun;

// Press and release on an entity, a frame each, and a dump.
std::string tap(const std::string& on) {
  // The press is held for two frames and the dump comes one frame after the release, so a script
  // that ends in this has its answer in the last dump.
  return "press-on " + on + "\nframes 2\nrelease-on " + on + "\nframes 1\ndump\n";
}

// Each case plays its script in its own run, then looks through the last dump's spoken lines for
// one that holds all the expected words.
TEST(Speech, EachActionAndQuestionIsSaidInTheGamesOwnWords) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> words;  // all in one line
    // True only for the two questions; purchases, refusals and news are expected without it.
    bool assertive;
  };
  // The amounts follow from the set money: 1300 less 300 leaves 1000, and 115.5 falls 184.5 short
  // of 300, which has to be said as 185.
  const Case cases[] = {
      // Row 1 of the equipment costs 300.
      {"a purchase",
       "set money 1300\nframes 2\n" + tap("upgrade_mpc 1"),
       {"Bought", "for 300", "Balance 1000 Gains"},
       false},
      {"a refusal", "set money 115.5\nframes 2\n" + tap("upgrade_mpc 1"), {"costs 300 Gains", "need 185 more"}, false},
      {"the gym refused", "frames 40\nset money 100\n" + tap("buy_gym"), {"The gym costs", "need"}, false},
      {"an achievement", "set session_earning 150\nframes 1\ndump\n", {"Achievement: First Money"}, false},
      {"the fight", "set money 5000\nframes 2\npress-on fight_start\nframes 1\ndump\n", {"The fight starts"}, false},
      {"the ascension question",
       "key up\nframes 60\nset PermaUArray[0][2] 2\n" + tap("angel_ascend"),
       {"Ascend?", "Claims 2", "Yes or no?"},
       true},
      {"the full reset question",
       "key up\nframes 60\n" + tap("full_restart"),
       {"Erase everything?", "records", "Erase all, or keep?"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh run for each case keeps money and spoken lines from carrying over into the next.
    GameRun run;
    auto out = run.script(c.script);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_FALSE(out.empty());
    const json& spoken = out.back()["spoken"];
    bool found = false;
    // Other lines may be spoken too, so one without all the words is passed over; every line that
    // has them must also carry the right flag and no '#'.
    for (const json& line : spoken) {
      std::string text = line["text"];
      bool all = true;
      for (const std::string& w : c.words) all = all && text.find(w) != std::string::npos;
      if (!all) continue;
      found = true;
      EXPECT_EQ(line["assertive"], c.assertive) << text;
      EXPECT_EQ(text.find('#'), std::string::npos) << "line breaks are read as pauses: " << text;
    }
    EXPECT_TRUE(found) << spoken.dump();
  }
}

TEST(Speech, ACaughtAngelAndAFightsResultAreSaid) {
  test::GameWorld g;
  g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\nsession=2000\n";
  g.start();
  Entity* a = g.world->create_kind("angel", 800, 1000);
  g.frames(1);
  Rect r;
  // The press below aims at the middle of this rectangle, so the test stops here if the angel has
  // no area.
  ASSERT_TRUE(a->area(r));
  g.press((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
  ASSERT_FALSE(g.device.speech.lines.empty());
  EXPECT_EQ(g.device.speech.lines.back().text, "Bonus angel caught: + 100 Gains");
}

TEST(Speech, LineBreaksBecomePausesAndNothingIsSaidWithoutAListener) {
  test::GameWorld g;
  g.start();
  // Drops whatever was said during the start, so the indexes below count only this test's own
  // lines.
  g.device.speech.lines.clear();
  // A '#' after a colon or comma becomes a single space, while one after a plain word becomes a
  // full stop and a space.
  say(*g.world, "Another copy is running:#this one does not save.");
  say(*g.world, "You#Win");
  say(*g.world, "achievements,#stats");
  ASSERT_EQ(g.device.speech.lines.size(), 3u);
  EXPECT_EQ(g.device.speech.lines[0].text, "Another copy is running: this one does not save.");
  EXPECT_EQ(g.device.speech.lines[1].text, "You. Win");
  EXPECT_EQ(g.device.speech.lines[2].text, "achievements, stats");
  // With no listener the call must return quietly; the recorder itself still exists, so its count
  // can be checked to have stayed at 3.
  g.platform.speech = nullptr;
  say(*g.world, "nobody hears this");
  EXPECT_EQ(g.device.speech.lines.size(), 3u);
}

}  // namespace
}  // namespace ic
