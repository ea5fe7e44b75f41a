// A counted tap's answer: three sparks in the skin's colour from the finger in the tap's own
// frame, none with reduce motion on, and neither way a different balance, count or gain text.
#include <gtest/gtest.h>

#include "game_world.h"
#include "play/tap_spark.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using test::GameWorld;

TEST(TapFeel, SparksInTheSkinsColourOnlyWithMotionAndTheTapUnchanged) {
  double money[2] = {0, 0};
  for (bool still : {false, true}) {
    SCOPED_TRACE(still ? "reduce motion" : "motion");
    GameWorld g;
    g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\ncolor=3\n";
    g.saves.files[kSettingsFile] = still ? "[settings]\nreduce_motion=1\n" : "[settings]\nreduce_motion=0\n";
    g.start();
    g.frames(1);
    g.press(1000, 1110, true);  // the tap's frame
    auto sparks = g.world->all<TapSpark>();
    ASSERT_EQ(sparks.size(), still ? 0u : 3u);
    for (TapSpark* s : sparks) {
      EXPECT_EQ(s->frame, 2) << "the yellow skin";
      EXPECT_GT(s->speed, 0);
    }
    EXPECT_EQ(g.count("gain_text"), 1);
    g.press(1000, 1110, true);  // the next frame: the gate is closed, no answer
    EXPECT_EQ(g.count("tap_spark"), still ? 0 : 3);
    g.frames(TapSpark::kLife);
    EXPECT_EQ(g.count("tap_spark"), 0);
    money[still] = g.s().money;
  }
  EXPECT_EQ(money[0], money[1]);
}

}  // namespace
}  // namespace ic
