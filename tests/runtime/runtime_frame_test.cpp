// The order of one frame's phases, of entities within a phase, and when new entities join.
#include <gtest/gtest.h>

#include "runtime/test_world.h"

namespace ic::test {
namespace {

using Strings = std::vector<std::string>;

TEST(FrameOrder, PhasesRunInOrderAndEntitiesInCreationOrder) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("a", 50, 50, {{"create", [](Probe& p) { p.set_timer(0, 1); }}});
    t.spawn("b", 50, 50, {{"create", [](Probe& p) { p.set_timer(0, 1); }}});
  });
  tw.start();
  InputFrame in = tw.at(50, 50);
  in.pressed = in.released = in.back = true;  // a press and its release in the same frame
  tw.frame(in);
  // Both probes share a depth, so the pointer reaches b (created later, on top) first.
  EXPECT_EQ(tw.in_frame(1), (Strings{"a:begin_step", "b:begin_step", "a:timer0", "b:timer0", "a:back", "b:back",
                                     "b:pressed", "a:pressed", "b:held", "a:held", "b:released", "a:released", "a:step",
                                     "b:step", "a:draw", "b:draw"}));
}

TEST(FrameOrder, MotionAndAnimationHappenBetweenStepAndDraw) {
  std::vector<double> seen;
  TestWorld tw([&](TestWorld& t) {
    Probe& p = t.spawn("a", 0, 0,
                       {{"step",
                         [&](Probe& q) {
                           seen.insert(seen.end(), {q.x, q.frame});
                         }},
                        {"draw", [&](Probe& q) {
                           seen.insert(seen.end(), {q.x, q.frame});
                         }}});
    p.speed = 3;
  });
  tw.start();
  tw.frames(1);
  EXPECT_EQ(seen, (std::vector<double>{0, 0, 3, 1}));
}

TEST(FrameOrder, PointerEventsGoTopmostFirstAndHeldReachesEveryoneAfterPressed) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("back", 50, 50).depth = 10;
    t.spawn("front", 50, 50).depth = -5;
    t.spawn("mid_old", 50, 50);
    t.spawn("mid_new", 50, 50);
    t.spawn("away", 300, 300);
  });
  tw.start();
  tw.press(50, 50);
  EXPECT_EQ(tw.in_frame(1, {"pressed", "held", "released"}),
            (Strings{"front:pressed", "mid_new:pressed", "mid_old:pressed", "back:pressed", "front:held",
                     "mid_new:held", "mid_old:held", "back:held"}));
  tw.hold(50, 50);
  EXPECT_EQ(tw.in_frame(2, {"pressed", "held", "released"}),
            (Strings{"front:held", "mid_new:held", "mid_old:held", "back:held"}));
  tw.release(50, 50);
  EXPECT_EQ(tw.in_frame(3, {"pressed", "held", "released"}),
            (Strings{"front:released", "mid_new:released", "mid_old:released", "back:released"}));
}

TEST(Creation, NestedCreatesRunAtOnceBeforeTheOuterGoesOn) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("outer", 0, 0, {{"create", [&t](Probe& p) {
                               t.spawn("inner", 0, 0, {{"create", [&t](Probe&) { t.spawn("innermost"); }}});
                               p.event("after");
                             }}});
    t.spawn("next");
  });
  tw.start();
  EXPECT_EQ(tw.in_frame(0, {"create", "after"}),
            (Strings{"outer:create", "inner:create", "innermost:create", "outer:after", "next:create"}));
  Strings order;
  for (auto& e : tw.world->entities()) order.push_back(static_cast<Probe&>(*e).name);
  EXPECT_EQ(order, (Strings{"outer", "inner", "innermost", "next"}));
}

// An entity made in one phase of frame 2 takes part from the next phase of that frame.
TEST(Creation, ANewEntityJoinsFromTheNextPhase) {
  struct Case {
    std::string phase;
    Strings frame2;  // what the newcomer receives in frame 2
  };
  const Case cases[] = {
      {"game_start", {"new:begin_step", "new:back", "new:pressed", "new:held", "new:step", "new:draw"}},
      {"begin_step", {"new:create", "new:back", "new:pressed", "new:held", "new:step", "new:draw"}},
      {"timer1", {"new:create", "new:back", "new:pressed", "new:held", "new:step", "new:draw"}},
      {"back", {"new:create", "new:pressed", "new:held", "new:step", "new:draw"}},
      {"pressed", {"new:create", "new:step", "new:draw"}},  // the pointer events are one phase
      {"step", {"new:create", "new:draw"}},
      {"draw", {"new:create"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    TestWorld tw([&](TestWorld& t) {
      t.spawn("maker", 50, 50, {{"create", [](Probe& p) { p.set_timer(1, 2); }}, {c.phase, [&t, &c](Probe& p) {
                                                                                    if (p.world().frame_count() == 2 ||
                                                                                        c.phase == "game_start")
                                                                                      t.spawn("new", 50, 50);
                                                                                  }}});
    });
    tw.start();
    tw.frames(1);
    InputFrame in = tw.at(50, 50);
    in.pressed = in.down = in.back = true;
    tw.frame(in);
    Strings got;
    for (auto& s : tw.in_frame(2))
      if (s.starts_with("new:")) got.push_back(s);
    EXPECT_EQ(got, c.frame2);
    EXPECT_EQ(tw.when("new", "create").size(), 1u);
    EXPECT_TRUE(tw.when("new", "game_start").empty());
  }
}

// Kinds that answer only one of the step phases, or none, beside probes that answer all: the
// loop leaves out whom a phase has nothing for, and everyone else keeps creation order while
// entities come and go. The silent one still moves and animates.
class OnlyBeginStep : public Entity {
 public:
  static constexpr const char* kKind = "only_begin_step";
  std::vector<Call>* log = nullptr;
  void on_begin_step() override { log->push_back({world().frame_count(), "begin", "begin_step"}); }
};
class OnlyStep : public Entity {
 public:
  static constexpr const char* kKind = "only_step";
  std::vector<Call>* log = nullptr;
  void on_step() override { log->push_back({world().frame_count(), "stepper", "step"}); }
};
class Silent : public Entity {
 public:
  static constexpr const char* kKind = "silent";
};

TEST(FrameOrder, EntitiesWithoutAStepHandlerLeaveTheOthersInOrder) {
  Silent* silent = nullptr;
  TestWorld tw([&](TestWorld& t) {
    t.spawn("a", 0, 0, {{"step", [&t](Probe& p) {
                           long f = p.world().frame_count();
                           if (f == 2) t.named("c")->destroy();
                           if (f == 2) t.world->create<OnlyStep>(0, 0).log = &t.calls;
                           if (f == 3) t.spawn("e");
                         }}});
    t.world->create<OnlyBeginStep>(0, 0).log = &t.calls;
    silent = &t.world->create<Silent>(0, 0);
    silent->set_sprite(t.sprites.find("spr_box"));
    silent->speed = 2;
    silent->anim_speed = 1;
    t.spawn("c");
    t.world->create<OnlyStep>(0, 0).log = &t.calls;
  });
  tw.start();
  tw.frames(4);
  const Strings steps = {"begin_step", "step"};
  EXPECT_EQ(tw.in_frame(1, steps),
            (Strings{"a:begin_step", "begin:begin_step", "c:begin_step", "a:step", "c:step", "stepper:step"}));
  EXPECT_EQ(tw.in_frame(2, steps),
            (Strings{"a:begin_step", "begin:begin_step", "c:begin_step", "a:step", "stepper:step"}));
  EXPECT_EQ(tw.in_frame(3, steps),
            (Strings{"a:begin_step", "begin:begin_step", "a:step", "stepper:step", "stepper:step"}));
  EXPECT_EQ(tw.in_frame(4, steps), (Strings{"a:begin_step", "begin:begin_step", "e:begin_step", "a:step",
                                            "stepper:step", "stepper:step", "e:step"}));
  EXPECT_EQ(silent->x, 8);
  EXPECT_EQ(silent->frame, 0);  // four frames of a four-frame sprite
}

// The motion pass visits only entities that move or animate: whatever starts an entity that
// stood still (another entity's handler, a new sprite, a path, reactivation) moves it from
// that very frame, and a one-frame sprite still wraps a frame index set on it.
TEST(FrameOrder, AnEntityThatStoodStillMovesFromTheFrameItIsStarted) {
  struct Case {
    std::string what;
    std::function<void(Probe& m, TestWorld& t, long frame)> act;  // in the controller's step
    double x, frame;                                              // after frame 4
  };
  const Case cases[] = {
      {"speed set by another",
       [](Probe& m, TestWorld&, long f) {
         if (f == 2) m.speed = 3;
       },
       9, 0},
      {"frame set on a one-frame sprite",
       [](Probe& m, TestWorld&, long f) {
         if (f == 2) m.frame = 1;
       },
       0, 0},
      {"half steps on a one-frame sprite",
       [](Probe& m, TestWorld&, long f) {
         if (f == 2) m.anim_speed = 0.5;
       },
       0, 0.5},
      {"a four-frame sprite",
       [](Probe& m, TestWorld& t, long f) {
         if (f == 2) m.set_sprite(t.sprites.find("spr_box"));
       },
       0, 3},
      {"a path",
       [](Probe& m, TestWorld&, long f) {
         if (f == 2) m.path_start("path_l", 10);
       },
       30, 0},
      {"off and on again",
       [](Probe& m, TestWorld& t, long f) {
         if (f == 1) m.speed = 2;
         if (f == 2) t.world->deactivate(m);
         if (f == 3) t.world->activate(m);
       },
       6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld tw([&](TestWorld& t) {
      Probe& m = t.spawn("m");
      m.set_sprite(t.sprites.find("spr_dot"));
      t.spawn("ctl", 0, 0, {{"step", [&t, &c](Probe& p) { c.act(*t.named("m"), t, p.world().frame_count()); }}});
    });
    tw.start();
    tw.frames(4);
    EXPECT_EQ(tw.named("m")->x, c.x);
    EXPECT_EQ(tw.named("m")->frame, c.frame);
  }
}

}  // namespace
}  // namespace ic::test
