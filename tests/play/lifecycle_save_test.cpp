// Saves when the game leaves the player's sight: each event the window sends writes the save
// at once, and several in one second write it once.
#include <gtest/gtest.h>

#include "game_world.h"

namespace ic {
namespace {

using test::GameRun;

TEST(LifecycleSave, EachWayOfLeavingSightSavesAtOnce) {
  for (const char* event : {"focus-lost", "minimised", "hidden", "background"}) {
    SCOPED_TRACE(event);
    GameRun run;
    run.script("set money 4321\nframes 5\n");
    const int writes = run.g.saves.writes_to["Save.sav"];
    run.script(std::string("window ") + event + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.g.saves.writes_to["Save.sav"], writes + 1);
    EXPECT_NE(run.g.saves.files["Save.sav"].find("\nmoney=4321\n"), std::string::npos);
  }
}

// The headless clock moves 1/60 s a frame: 59 frames are within the second, 60 are not.
TEST(LifecycleSave, AtMostOnceASecond) {
  const struct {
    const char* between;
    int writes;
  } cases[] = {{"", 1}, {"frames 59\n", 1}, {"frames 60\n", 2}, {"clock 10\n", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.between);
    GameRun run;
    run.script("clock 5000\nframes 5\n");
    const int writes = run.g.saves.writes_to["Save.sav"];
    run.script(std::string("window focus-lost\n") + c.between + "window minimised\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.g.saves.writes_to["Save.sav"] - writes, c.writes);
  }
}

TEST(LifecycleSave, AnUnknownWindowEventIsAMalformedLine) {
  GameRun run;
  run.script("window maximised\n");
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace ic
