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
      {1, 1, {90, 95, 130, 115}},
      {2, 1, {80, 95, 160, 115}},
      {-1, 1, {70, 95, 110, 115}},  // mirrored about the origin
      {1, -1, {90, 85, 130, 105}},
      {0.5, 2, {95, 90, 115, 130}},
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
    const Point points[] = {{w.left + 1, w.top + 1, true},  {w.right - 1, w.bottom - 1, true},
                            {w.left - 1, cy, false},        {w.right + 1, cy, false},
                            {cx, w.top - 1, false},         {cx, w.bottom + 1, false}};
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

}  // namespace
}  // namespace ic::test
