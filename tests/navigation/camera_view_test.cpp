// The camera's glide, the view set-up from the display size, and the screen-in-use rule.
#include <gtest/gtest.h>

#include <cmath>

#include "navigation/view_setup.h"
#include "navigation/screens.h"
#include "nav_world.h"

namespace ic {
namespace {

using test::NavWorld;

// The width is 720 times the aspect, rounded: 1080x2340 gives 332.3, so 332. For thinner displays
// the height grows from that rounded 332: 412x915 gives 332 * 915 / 412 = 737.3, so 737. A display
// with a zero or negative side gets the 9:16 view.
TEST(ViewSetUp, OneScreenHighAndAsWideAsTheDisplayAspectDownToTheNarrowestLayout) {
  struct Case {
    int w, h;
    double view_w, view_h;
  } cases[] = {
      {1080, 1920, 405, 720},
      {1080, 2340, 332, 720},
      {1536, 2048, 540, 720},  // 9:16, 9:19.5, 3:4
      {720, 720, 720, 720},
      {2048, 1536, 960, 720},  // square, landscape
      // Narrower than 9:19.5: as wide as that, taller by the aspect (20:9, 9:21), at most two
      // screens high however thin the display.
      {1080, 2400, 332, 738},
      {412, 915, 332, 737},
      {1080, 2520, 332, 775},
      {1, 16384, 332, 1440},
      {0, 0, 405, 720},
      {-5, 100, 405, 720},  // a sliver, and no size at all
  };
  for (const Case& c : cases) {
    NavWorld n([](World& w) { w.create<ViewSetup>(0, 0); }, Display{c.w, c.h, 6});
    EXPECT_EQ(n.world->view().w, c.view_w) << c.w << "x" << c.h;
    EXPECT_EQ(n.world->view().h, c.view_h) << c.w << "x" << c.h;
  }
}

TEST(Camera, StartsOnTheMainScreenAndTheViewFollowsIt) {
  NavWorld n;
  EXPECT_EQ(n.camera().x, 1000);
  EXPECT_EQ(n.camera().y, 1080);
  EXPECT_EQ(n.camera().xTo, 1000);
  EXPECT_EQ(n.camera().yTo, 1080);
  EXPECT_EQ(n.world->view().x, 1000);  // already before the first frame
  EXPECT_EQ(n.world->view().y, 1080);
  ASSERT_TRUE(n.camera().move_target(400, 0));
  n.frames(5);
  EXPECT_EQ(n.world->view().x, n.camera().x);
  EXPECT_GT(n.camera().x, 1000);
  // The restart falls in mid-glide, with the camera near 1164 and its target at 1400, so both the
  // position and the target have to return to the start.
  n.world->restart_now();
  EXPECT_EQ(n.camera().x, 1000);
  EXPECT_EQ(n.camera().xTo, 1000);
  EXPECT_EQ(n.world->view().x, 1000);
}

// The distance left after f frames is the first distance times 0.9^f, which gives the frame
// counts: 400 pixels leave about 1.1 after 56 frames and just under 1 after 57.
TEST(Camera, GlidesATenthOfTheWayAndArrivesWithinAPixel) {
  struct Case {
    double dx, dy;
    int frames;
  } cases[] = {{400, 0, 57}, {-400, 0, 57}, {0, 720, 63}, {0, -720, 63}, {-800, 0, 64}};
  for (const Case& c : cases) {
    NavWorld n;
    ASSERT_TRUE(n.camera().move_target(c.dx, c.dy));
    double last = std::hypot(c.dx, c.dy);
    for (int f = 1; f <= c.frames; ++f) {
      n.frames(1);
      double left = std::hypot(n.camera().xTo - n.camera().x, n.camera().yTo - n.camera().y);
      EXPECT_NEAR(left, last * 0.9, 1e-9) << "frame " << f;
      // It never overshoots: the camera stays on the start's side of the target.
      EXPECT_GE((n.camera().xTo - n.camera().x) * c.dx + (n.camera().yTo - n.camera().y) * c.dy, 0);
      // Checking the frame before as well pins the arrival to exactly this frame, not merely by
      // it.
      if (f == c.frames - 1) {
        EXPECT_GT(left, 1) << c.dx << "," << c.dy;
      }
      if (f == c.frames) {
        EXPECT_LT(left, 1) << c.dx << "," << c.dy;
      }
      last = left;
    }
  }
}

TEST(Camera, MovesMadeDuringAGlideAddUp) {
  NavWorld n;
  ASSERT_TRUE(n.camera().move_target(400, 0));
  n.frames(10);
  // The second move counts from the target, not from where the camera is: 1400 + 400 = 1800.
  // Counted from the camera, then near 1260, it would aim at about 1660.
  ASSERT_TRUE(n.camera().move_target(400, 0));
  // About 540 pixels are left here, and 200 frames shrink them to some 4e-7, within the tolerance
  // below.
  n.frames(200);
  EXPECT_EQ(n.camera().xTo, 1800);
  EXPECT_NEAR(n.camera().x, 1800, 1e-6);
}

TEST(Screens, OnlyTheEightCentresAreScreensInUse) {
  ASSERT_EQ(screens_in_use().size(), 8u);
  for (const Screen& s : screens_in_use()) EXPECT_TRUE(is_screen_in_use(s.x, s.y)) << s.name;
  // Most of these lie on the same 400 by 720 grid as the screens, some of them between screens in
  // use, so a check of the outer bounds would not do. The point at 1000.5 shows that the match is
  // exact.
  struct Off {
    double x, y;
  } off[] = {{2200, 1080}, {-200, 1080},   {1000, 2520}, {1000, -360}, {600, 360},
             {1400, 1800}, {1000.5, 1080}, {200, 1800},  {1800, 2520}};
  for (const Off& o : off) EXPECT_FALSE(is_screen_in_use(o.x, o.y)) << o.x << "," << o.y;
}

TEST(Camera, ARefusedMoveLeavesTheTargetAlone) {
  NavWorld n;
  n.stand_on(1800, 1080);
  // From here the two moves would lead to (2200, 1080) and (1800, 360), neither of them a screen
  // in use.
  EXPECT_FALSE(n.camera().move_target(400, 0));
  EXPECT_FALSE(n.camera().move_target(0, -720));
  EXPECT_EQ(n.camera().xTo, 1800);
  EXPECT_EQ(n.camera().yTo, 1080);
  EXPECT_FALSE(change_screen(*n.world, 400, 0, true));
  EXPECT_TRUE(n.sounds().empty());
  // A refusal does not block later moves: the next valid one starts from the unchanged target.
  EXPECT_TRUE(n.camera().move_target(0, 720));  // down to the challenge screen
  EXPECT_EQ(n.camera().yTo, 1800);
}

}  // namespace
}  // namespace ic
