// Motion, path following, sprite animation and the drawing of a frame.
#include <gtest/gtest.h>

#include "runtime/test_world.h"

namespace ic::test {
namespace {

// Each test spawns probes in the TestWorld lambda, calls start, runs frames and then checks either
// the probes' fields or the commands recorded in last_frame. This helper serves the second kind:
// it copies out the DrawSprite commands in drawing order and skips other kinds of command.
std::vector<DrawSprite> sprites_drawn(const World& w) {
  std::vector<DrawSprite> out;
  for (auto& item : w.last_frame().items)
    if (auto* s = std::get_if<DrawSprite>(&item.cmd)) out.push_back(*s);
  return out;
}

TEST(Motion, SpeedAlongADirectionCountedCounterClockwiseWithYDown) {
  struct Case {
    double direction, dx, dy;  // after 3 frames at speed 2
  };
  // Three frames at speed 2 cover 6 pixels; at 45 degrees they split evenly, about 4.24 on each
  // axis, with up as negative y.
  const double d = 6 / std::sqrt(2.0);
  const Case cases[] = {{0, 6, 0}, {90, 0, -6}, {180, -6, 0}, {270, 0, 6}, {45, d, -d}, {-90, 0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    TestWorld tw([&](TestWorld& t) {
      Probe& p = t.spawn("p", 100, 100);
      p.speed = 2;
      p.direction = c.direction;
    });
    tw.start();
    tw.frames(3);
    EXPECT_NEAR(tw.named("p")->x, 100 + c.dx, 1e-9);
    EXPECT_NEAR(tw.named("p")->y, 100 + c.dy, 1e-9);
  }
}

TEST(Motion, APathStartsAtTheEntityAndStopsAtItsEnd) {
  struct Case {
    double speed;
    std::vector<std::pair<double, double>> positions;  // after frames 1, 2, …
    size_t arrives;                                    // the frame that reaches the end
  };
  // path_l runs 30 right, then 40 down; the probe starts at (10, 10).
  const Case cases[] = {
      {10, {{20, 10}, {30, 10}, {40, 10}, {40, 20}, {40, 30}, {40, 40}, {40, 50}, {40, 50}, {40, 50}}, 7},
      {25, {{35, 10}, {40, 30}, {40, 50}, {40, 50}}, 3},
  };
  // At speed 25 the second frame crosses the corner: 5 pixels finish the run to the right and the
  // other 20 go down, giving (40, 30). The third frame uses the last 20 of the path's 70 pixels.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    TestWorld tw([&](TestWorld& t) { t.spawn("p", 10, 10).path_start("path_l", c.speed); });
    tw.start();
    Probe* p = tw.named("p");
    EXPECT_TRUE(p->on_path());
    for (size_t k = 0; k < c.positions.size(); ++k) {
      tw.frames(1);
      EXPECT_NEAR(p->x, c.positions[k].first, 1e-9) << "frame " << k + 1;
      EXPECT_NEAR(p->y, c.positions[k].second, 1e-9) << "frame " << k + 1;
      // The frame that reaches the end already reports the path as left: at speed 10, on_path
      // holds after frames 1 to 6 and is false from frame 7.
      EXPECT_EQ(p->on_path(), k + 1 < c.arrives) << "frame " << k + 1;
    }
    tw.frames(5);
    EXPECT_EQ(p->x, 40);
    EXPECT_EQ(p->y, 50);
  }
}

TEST(Motion, AnUnknownPathDoesNothing) {
  TestWorld tw([](TestWorld& t) { t.spawn("p", 10, 10).path_start("path_none", 5); });
  tw.start();
  tw.frames(3);
  EXPECT_FALSE(tw.named("p")->on_path());
  EXPECT_EQ(tw.named("p")->x, 10);
}

TEST(Animation, TheFrameGrowsByTheSpeedAndWrapsAtTheFrameCount) {
  struct Case {
    double start, speed;
    std::vector<double> frames;  // the frame after each game frame
    std::vector<int> drawn;      // the frame drawn
  };
  // The wrap is at four frames and keeps the fraction: at speed 1.5, 3 + 1.5 = 4.5 becomes 0.5.
  // Going backwards, 0 - 1 becomes 3. The drawn index is rounded down, so 3.5 draws 3.
  const Case cases[] = {
      {0, 1, {1, 2, 3, 0, 1}, {1, 2, 3, 0, 1}},
      {0, 1.5, {1.5, 3, 0.5, 2, 3.5, 1}, {1, 3, 0, 2, 3, 1}},
      {0, -1, {3, 2, 1, 0, 3}, {3, 2, 1, 0, 3}},
      {2.7, 0, {2.7, 2.7}, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    TestWorld tw([&](TestWorld& t) {
      Probe& p = t.spawn("p");
      p.frame = c.start;
      p.anim_speed = c.speed;
    });
    tw.start();
    for (size_t k = 0; k < c.frames.size(); ++k) {
      tw.frames(1);
      EXPECT_NEAR(tw.named("p")->frame, c.frames[k], 1e-9) << "frame " << k + 1;
      // An assertion that stops the test, because the next line indexes the first sprite.
      ASSERT_EQ(sprites_drawn(*tw.world).size(), 1u);
      EXPECT_EQ(sprites_drawn(*tw.world)[0].frame, c.drawn[k]) << "frame " << k + 1;
    }
  }
}

TEST(Drawing, ByDepthFurthestBackFirstThenCreationOrder) {
  TestWorld tw([](TestWorld& t) {
    const int depths[] = {0, 5, 0, -3, 5};
    // x equals the creation index, so the x values read back below identify the entities.
    for (int k = 0; k < 5; ++k) t.spawn("p" + std::to_string(k), k, 0).depth = depths[k];
    t.spawn("hidden", 9, 0).visible = false;
    t.spawn("far_away", 5000, -5000);  // off the view: still drawn, the canvas clips
  });
  tw.start();
  tw.frames(1);
  std::vector<double> xs;
  for (auto& s : sprites_drawn(*tw.world)) xs.push_back(s.x);
  // Depth 5 gives 1 and 4, depth 0 gives 0 and 2, and depth -3 gives 3 last. The hidden probe's 9
  // is absent.
  EXPECT_EQ(xs, (std::vector<double>{1, 4, 0, 2, 5000, 3}));
  EXPECT_TRUE(tw.when("hidden", "draw").empty());
}

TEST(Drawing, WithoutADrawHandlerTheSpriteIsDrawnAsTheEntityIsAndOpacityBelowZeroIsZero) {
  for (double alpha : {-0.5, 0.0, 0.4, 1.0}) {
    SCOPED_TRACE(alpha);
    TestWorld tw([&](TestWorld& t) {
      Probe& p = t.spawn("p", 30, 40);
      p.frame = 2;
      // The animation advances before the frame is drawn, so a nonzero speed would change the
      // frame 2 expected below.
      p.anim_speed = 0;
      p.xscale = -2;
      p.yscale = 0.5;
      p.angle = 45;
      p.alpha = alpha;
    });
    tw.start();
    tw.frames(1);
    auto drawn = sprites_drawn(*tw.world);
    ASSERT_EQ(drawn.size(), 1u);
    const DrawSprite& s = drawn[0];
    EXPECT_EQ(s.sprite, tw.sprites.find("spr_box"));
    EXPECT_EQ(s.frame, 2);
    EXPECT_EQ(s.x, 30);
    EXPECT_EQ(s.y, 40);
    EXPECT_EQ(s.xscale, -2);
    EXPECT_EQ(s.yscale, 0.5);
    EXPECT_EQ(s.angle, 45);
    EXPECT_EQ(s.alpha, alpha < 0 ? 0 : alpha);
  }
}

TEST(Drawing, TextOpacityBelowZeroIsZero) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("p", 0, 0, {{"draw", [](Probe& p) {
                           p.world().draw().set_alpha(-1);
                           p.world().draw().text(0, 0, "x");
                         }}});
  });
  tw.start();
  tw.frames(1);
  // The draw handler takes the place of the default sprite drawing, so the text is the only item.
  ASSERT_EQ(tw.world->last_frame().items.size(), 1u);
  EXPECT_EQ(std::get<DrawText>(tw.world->last_frame().items[0].cmd).alpha, 0);
}

}  // namespace
}  // namespace ic::test
