// The driver draws only the frames whose picture is read. Drawing changes nothing, so a long
// run of play ends in the same state and the same last picture either way.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"

namespace ic::test {
namespace {

std::string play_script() {
  std::string s = "set money 2000000\n";
  for (int k = 0; k < 200; ++k) s += "press 1000 1110\nrelease 1000 1110\nframes 2\n";
  s += "frames 3000\n";
  // To the shops and back, buying on the way.
  s += "press-on move_shop\nframes 2\nrelease-on move_shop\nframes 80\n";
  for (int k = 0; k < 10; ++k) s += "press-on upgrade_mps 1\nframes 2\nrelease-on upgrade_mps 1\nframes 2\n";
  s += "press-on back_left\nframes 2\nrelease-on back_left\nframes 80\n";
  for (int k = 0; k < 100; ++k) s += "press 1000 1110\nrelease 1000 1110\nframes 2\n";
  s += "frames 3000\ndump\ntexts\n";
  return s;
}

TEST(DriverDrawing, ALongRunEndsTheSameWithOrWithoutTheUnreadFramesDrawn) {
  GameRun skipping, drawing;
  auto a = skipping.script(play_script());
  auto b = drawing.script(play_script(), true);
  ASSERT_EQ(skipping.status, 0) << skipping.errors;
  ASSERT_EQ(drawing.status, 0) << drawing.errors;
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_GT(a[0]["globals"]["groceries"].get<double>(), 0) << "the run bought nothing: it tests little";
  EXPECT_EQ(a[0], b[0]);  // the whole dump
  EXPECT_EQ(a[1], b[1]);  // the last frame's texts
}

// A picture left until read shows the world as its frame left it, even when the commands
// between that frame and the read change the world.
TEST(DriverDrawing, APictureReadLaterShowsTheWorldAsItsFrameLeftIt) {
  const std::string scripts[] = {
      "frames 5\nset money 123456789\ntexts\n",
      "frames 5\nset money 5000\nframes 1\nset money 77777777\nclock 90000\ntexts\n",
      "set money 4242\nframes 5\nrestart\ntexts\nframes 3\ntexts\n",
      "frames 5\nwindow focus-lost\ntexts\n",
      "frames 5\npress 1000 1110\nframes 1\nrelease 1000 1110\nkey back\ntexts\nscreenshot /nonexistent/x.png\ntexts\n",
  };
  for (const std::string& script : scripts) {
    GameRun skipping, drawing;
    auto a = skipping.script(script);
    auto b = drawing.script(script, true);
    ASSERT_EQ(skipping.status, 0) << skipping.errors;
    ASSERT_FALSE(a.empty()) << script;
    EXPECT_EQ(a, b) << script;
  }
}

}  // namespace
}  // namespace ic::test
