// Clicks as a mouse or a touchpad makes them, down and up between two frames, through the
// window's and the page's input to the whole game: each one acts as a finger held a moment.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"
#include "navigation/camera.h"
#include "runtime/pointer_input.h"

namespace ic {
namespace {

using test::GameWorld;

struct Clicking {
  GameWorld g;
  PointerInput in;
  explicit Clicking(bool tutorial_open) {
    if (!tutorial_open) g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) g.world->frame(in.take());
  }
  // `times` clicks on the middle of the first entity of `kind` (the display position is
  // taken once, as a mouse stays put), `apart` frames from one to the next; `double_click`
  // makes each a pair of clicks between the same two frames.
  void click(std::string_view kind, int times, int apart, bool double_click = false) {
    auto found = g.world->all_of(kind);
    ASSERT_FALSE(found.empty()) << kind;
    Rect r;
    ASSERT_TRUE(found.front()->area(r));
    double dx, dy;
    g.world->world_to_display((r.left + r.right) / 2, (r.top + r.bottom) / 2, dx, dy);
    for (int k = 0; k < times; ++k) {
      for (int c = 0; c < (double_click ? 2 : 1); ++c) {
        in.press(dx, dy);
        in.release(dx, dy);
      }
      frames(apart);
    }
  }
};

TEST(Clicks, EachClickBetweenTwoFramesActsOnce) {
  // 200 ms apart, as in the window test: twenty taps earn twenty.
  Clicking taps(false);
  taps.click("tap_gain_invisible", 20, 12);
  EXPECT_EQ(taps.g.s().number_of_taps, 20);

  // Double clicks, both halves between the same two frames: two taps each.
  Clicking doubles(false);
  doubles.click("tap_gain_invisible", 5, 20, true);
  EXPECT_EQ(doubles.g.s().number_of_taps, 10);

  // A button that acts on its release: one click, one move.
  Clicking nav(false);
  double to = nav.g.world->first<Camera>()->xTo;
  nav.click("move_shop", 1, 6);
  EXPECT_EQ(nav.g.world->first<Camera>()->xTo, to + 400);
  nav.frames(80);
  nav.click("back_left", 1, 6);
  EXPECT_EQ(nav.g.world->first<Camera>()->xTo, to);

  // The tutorial's pages each turn on a release: eight clicks, eight pages, and no tap.
  Clicking tutorial(true);
  ASSERT_EQ(tutorial.g.count("tut_01"), 1);
  tutorial.click("tut_01", 8, 12);
  EXPECT_EQ(tutorial.g.count("tut_01"), 0);
  EXPECT_EQ(tutorial.g.s().tutorial, 1);
  EXPECT_EQ(tutorial.g.s().number_of_taps, 0);
}

}  // namespace
}  // namespace ic
