// Pointer areas and who the pointer reaches.
#include <gtest/gtest.h>

#include "runtime/test_world.h"

namespace ic::test {
namespace {

TEST(PointerArea, SpriteRectangleAroundTheOriginTimesTheScale) {
  // spr_box is 40x20 with its origin at (10, 5); the probe stands at (100, 100).
  struct Case {
    double xscale, yscale;
    Rect want;
  };
  const Case cases[] = {
      {1, 1, {90, 95, 130, 115}},  {2, 1, {80, 95, 160, 115}},
      {-1, 1, {70, 95, 110, 115}},  // mirrored about the origin
      {1, -1, {90, 85, 130, 105}}, {0.5, 2, {95, 90, 115, 130}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.xscale) + " x " + std::to_string(c.yscale));
    TestWorld tw([&](TestWorld& t) {
      Probe& p = t.spawn("p", 100, 100);
      p.xscale = c.xscale;
      p.yscale = c.yscale;
    });
    tw.start();
    Rect r;
    ASSERT_TRUE(tw.named("p")->area(r));
    EXPECT_EQ(r.left, c.want.left);
    EXPECT_EQ(r.top, c.want.top);
    EXPECT_EQ(r.right, c.want.right);
    EXPECT_EQ(r.bottom, c.want.bottom);
    const Rect& w = c.want;
    double cx = (w.left + w.right) / 2, cy = (w.top + w.bottom) / 2;
    struct Point {
      double x, y;
      bool hit;
    };
    const Point points[] = {{w.left + 1, w.top + 1, true}, {w.right - 1, w.bottom - 1, true},
                            {w.left - 1, cy, false},       {w.right + 1, cy, false},
                            {cx, w.top - 1, false},        {cx, w.bottom + 1, false}};
    for (const Point& pt : points) {
      tw.calls.clear();
      tw.tap(pt.x, pt.y);
      EXPECT_EQ(tw.when("p", "pressed").size(), pt.hit ? 1u : 0u) << pt.x << ", " << pt.y;
    }
  }
}

TEST(PointerArea, HiddenEntitiesAreReachedDeactivatedAndSpriteLessOnesAreNot) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("hidden", 50, 50).visible = false;
    t.spawn("inactive", 50, 50);
    t.spawn("no_sprite", 50, 50).set_sprite(static_cast<const Sprite*>(nullptr));
  });
  tw.start();
  tw.world->deactivate(*tw.named("inactive"));
  tw.tap(50, 50);
  EXPECT_EQ(tw.in_frame(1, {"pressed", "held", "released", "draw"}),
            (std::vector<std::string>{"hidden:pressed", "hidden:held", "hidden:released", "no_sprite:draw"}));
}

TEST(PointerArea, AnEntityDeactivatedByOneOnTopIsNotReachedInTheSameFrame) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("below", 50, 50);
    t.spawn("top", 50, 50, {{"pressed", [&t](Probe& p) { p.world().deactivate(*t.named("below")); }}});
  });
  tw.start();
  tw.tap(50, 50);
  EXPECT_EQ(tw.in_frame(1, {"pressed", "held", "released"}),
            (std::vector<std::string>{"top:pressed", "top:held", "top:released"}));
}

TEST(PointerArea, DisplayPositionGoesThroughTheLetterboxedViewToTheWorld) {
  // A square display shows the 405x720 view 1000/720 times larger, centred across.
  TestWorld tw([](TestWorld& t) { t.spawn("p", 1000, 500); }, Display{1000, 1000, 6});
  tw.world->view().x = 1000;
  tw.start();
  InputFrame in;
  in.x = 500;
  in.y = 500 * 1000.0 / 720;
  in.pressed = in.down = true;
  tw.frame(in);
  EXPECT_NEAR(tw.world->pointer().x, 1000, 1e-9);
  EXPECT_NEAR(tw.world->pointer().y, 500, 1e-9);
  EXPECT_EQ(tw.when("p", "pressed").size(), 1u);
}

// The 405x720 view with its top-left corner at the world's origin, letterboxed: bars left and right on a wide display,
// above and below on a tall one. A probe's area covers world x 90..130, y 95..115; each case
// gives by hand the display point that shows world (110, 105), and one in a bar.
TEST(PointerArea, TapsMapThroughBarsOnEverySide) {
  struct Case {
    int w, h;
    double dx, dy;        // shows world (110, 105)
    double bar_x, bar_y;  // a point in a bar: left of or above the view
  } cases[] = {
      {405, 720, 110, 105, -1, -1},             // no bars, scale 1
      {810, 2000, 220, 280 + 210, 10, 100},     // scale 2, bars of 280 above and below
      {1620, 720, 607.5 + 110, 105, 300, 100},  // scale 1, bars of 607.5 left and right
      {1000, 1000, 1000.0 / 720 * 110 + (1000 - 405 * 1000.0 / 720) / 2, 1000.0 / 720 * 105, 20, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TestWorld tw([](TestWorld& t) { t.spawn("p", 100, 100); }, Display{c.w, c.h, 6});
    tw.world->view().x = 202.5;
    tw.world->view().y = 360;
    tw.start();
    double wx, wy;
    tw.world->display_to_world(c.dx, c.dy, wx, wy);
    EXPECT_NEAR(wx, 110, 1e-9);
    EXPECT_NEAR(wy, 105, 1e-9);
    double back_x, back_y;
    tw.world->world_to_display(110, 105, back_x, back_y);
    EXPECT_NEAR(back_x, c.dx, 1e-9);
    EXPECT_NEAR(back_y, c.dy, 1e-9);
    InputFrame in;
    in.x = c.dx;
    in.y = c.dy;
    in.pressed = in.down = true;
    tw.frame(in);
    EXPECT_EQ(tw.when("p", "pressed").size(), 1u);
    if (c.bar_x >= 0) {
      // A tap in a bar lands outside the view.
      tw.world->display_to_world(c.bar_x, c.bar_y, wx, wy);
      const View& v = tw.world->view();
      EXPECT_TRUE(wx < v.left() || wy < v.top()) << wx << ", " << wy;
    }
  }
}

}  // namespace
}  // namespace ic::test

namespace ic::test {
namespace {

// A 540-wide view (a 1536x2048 display) centred at world (300, 360) with a 400-wide band:
// x 100..500 takes the pointer, the strips 30..100 and 500..570 do not. Probes stand so that
// the tap point (x + 10, 105) lies in their area.
TEST(PointerBand, TheStripsBesideTheBandReachNoEntityButAScriptOffTheDisplayDoes) {
  struct Case {
    const char* name;
    double x;  // world x of the tap
    bool reached;
  } cases[] = {
      {"middle", 300, true},
      {"just inside the left edge", 101, true},
      {"left strip", 60, false},
      {"right strip", 540, false},
      {"just past the right edge", 501, false},
      {"off the display, right", 900, true},  // only a script points there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw([&](TestWorld& t) { t.spawn("p", c.x - 10, 100); }, Display{1536, 2048, 6}, 400, 12);
    tw.world->view() = View{300, 360, 540, 720};
    tw.start();
    tw.press(c.x, 105);
    tw.release(c.x, 105);
    EXPECT_EQ(tw.when("p", "pressed").size(), c.reached ? 1u : 0u);
    EXPECT_EQ(tw.when("p", "released").size(), c.reached ? 1u : 0u);
  }
}

// Travel is measured in the view from the press: within the slop a stroke is a tap and its
// release reaches what it ends on; beyond it, it is a swipe to its release, even if it comes
// back. A finger held still while the view moves has not travelled.
TEST(TapSlop, AStrokeBeyondTheSlopHoldsAndReleasesNothing) {
  struct Case {
    const char* name;
    std::vector<double> path;  // view x offsets of the held frames after the press, then the release's
    double view_shift;         // how far the view moves each frame while the finger is down
    bool released;
  } cases[] = {
      {"still", {0, 0}, 0, true},
      {"within the slop", {6, 12}, 0, true},
      {"just past it", {6, 12.5}, 0, false},
      {"out and back", {30, 0}, 0, false},
      {"still while the view glides", {0, 0, 0, 0}, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A wide probe: 40 scaled by 20 covers every point of the stroke.
    TestWorld tw([](TestWorld& t) { t.spawn("p", 0, 100).xscale = 20; }, Display{405, 720, 6}, 0, 12);
    tw.world->view() = View{202.5, 360, 405, 720};
    tw.start();
    InputFrame in = tw.at(100, 105);
    const double press_x = in.x;
    in.pressed = in.down = true;
    tw.frame(in);
    const double press_view_x = tw.world->pointer().view_x;
    for (size_t k = 0; k < c.path.size(); ++k) {
      tw.world->view().x += c.view_shift;
      InputFrame step;
      step.x = press_x + c.path[k];  // scale 1: display pixels are view pixels
      step.y = in.y;
      bool last = k + 1 == c.path.size();
      step.down = !last;
      step.released = last;
      tw.frame(step);
      EXPECT_NEAR(tw.world->pointer().view_x, press_view_x + c.path[k], 1e-9);
    }
    EXPECT_EQ(tw.when("p", "pressed").size(), 1u);
    EXPECT_EQ(tw.when("p", "released").size(), c.released ? 1u : 0u);
    EXPECT_EQ(tw.world->pointer().travelled, !c.released);
  }
}

}  // namespace
}  // namespace ic::test
