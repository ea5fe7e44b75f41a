// The streak meter: shown while a window runs, and the factor called out in the frame a bonus
// begins, rising unless motion is kept down; the streak's own rules untouched.
#include <gtest/gtest.h>

#include "game_world.h"
#include "play/streak_meter.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using test::GameWorld;

TEST(StreakMeter, ShowsTheWindowAndCallsOutTheBonusAsItBegins) {
  const struct {
    int taps;
    double factor;
  } cases[] = {{36, 1.2}, {46, 1.4}, {42, 1}, {20, 1}};
  for (bool still : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.taps << " taps, reduce motion " << still);
      GameWorld g;
      g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
      g.saves.files[kSettingsFile] = still ? "[settings]\nreduce_motion=1\n" : "[settings]\nreduce_motion=0\n";
      g.start();
      auto* meter = g.world->first<StreakMeter>();
      ASSERT_NE(meter, nullptr);
      Vars v;
      meter->vars(v);
      EXPECT_EQ(std::get<double>(v.at(0).second), 0) << "no window, no meter";
      for (int k = 0; k < c.taps; ++k) {
        g.press(1000, 1110, true);
        g.frames(1);
      }
      v.clear();
      meter->vars(v);
      EXPECT_EQ(std::get<double>(v.at(0).second), 1);
      EXPECT_EQ(g.count("streak_pop"), 0);
      // The window's last frame, then the frame its timer fires in.
      g.frames(600 - 2 * c.taps);
      EXPECT_EQ(g.s().fast_multiplier, 1);
      g.frames(1);
      EXPECT_DOUBLE_EQ(g.s().fast_multiplier, c.factor) << "the streak's rule, as before";
      auto pops = g.world->all<StreakPop>();
      ASSERT_EQ(pops.size(), c.factor > 1 ? 1u : 0u);
      if (pops.empty()) continue;
      EXPECT_DOUBLE_EQ(pops[0]->factor, c.factor);
      EXPECT_EQ(pops[0]->speed, still ? 0 : 0.6);
      bool said = false;
      for (const DrawItem& item : g.world->last_frame().items)
        if (auto* t = std::get_if<DrawText>(&item.cmd)) said |= t->text == factor_text(c.factor);
      EXPECT_TRUE(said);
      g.frames(StreakPop::kLife);
      EXPECT_EQ(g.count("streak_pop"), 0);
    }
  }
  EXPECT_EQ(factor_text(1.2), "\u00d71.2");
  EXPECT_EQ(factor_text(1.4), "\u00d71.4");
}

}  // namespace
}  // namespace ic
