// Frame timers: when a timer set to k fires, whoever set it and in whichever phase.
#include <gtest/gtest.h>

#include "runtime/test_world.h"

namespace ic::test {
namespace {

using Frames = std::vector<long>;

// Frame 1 runs with no input; frame 2 has the back key and a tap on (50, 50).
void run_with_input_in_frame_2(TestWorld& tw, int more) {
  tw.start();
  tw.frames(1);
  InputFrame in = tw.at(50, 50);
  in.pressed = in.released = in.back = true;
  tw.frame(in);
  tw.frames(more);
}

TEST(Timers, ReArmedToOneFiresEveryFrame) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("a", 0, 0,
            {{"create", [](Probe& p) { p.set_timer(0, 1); }}, {"timer0", [](Probe& p) { p.set_timer(0, 1); }}});
  });
  tw.start();
  tw.frames(5);
  EXPECT_EQ(tw.when("a", "timer0"), (Frames{1, 2, 3, 4, 5}));
}

TEST(Timers, FireExactlyKFramesAfterBeingSetInAnyPhase) {
  struct Case {
    std::string phase;
    long at;  // the frame in which the timer is set
  };
  const Case cases[] = {{"create", 0},  {"game_start", 0}, {"begin_step", 2}, {"timer0", 2}, {"back", 2},
                        {"pressed", 2}, {"held", 2},       {"released", 2},   {"step", 2},   {"draw", 2}};
  for (const Case& c : cases) {
    for (int k : {1, 2, 5}) {
      SCOPED_TRACE(c.phase + ", k = " + std::to_string(k));
      TestWorld tw([&](TestWorld& t) {
        Hooks h;
        h[c.phase] = [&c, k](Probe& p) {
          if (p.world().frame_count() == c.at) p.set_timer(1, k);
        };
        if (c.phase == "timer0") h["create"] = [](Probe& p) { p.set_timer(0, 2); };
        t.spawn("a", 50, 50, std::move(h));
      });
      run_with_input_in_frame_2(tw, k + 3);
      EXPECT_EQ(tw.when("a", "timer1"), Frames{c.at + k});
    }
  }
}

TEST(Timers, SetByAnotherEntityEarlierOrLaterInCreationOrder) {
  for (std::string phase : {"begin_step", "timer0", "pressed", "step", "draw"}) {
    for (std::string setter : {"early", "late"}) {
      for (int k : {1, 3}) {
        SCOPED_TRACE(setter + " in " + phase + ", k = " + std::to_string(k));
        TestWorld tw([&](TestWorld& t) {
          Hooks h;
          h[phase] = [&t, k](Probe& p) {
            if (p.world().frame_count() == 2) t.named("target")->set_timer(1, k);
          };
          h["create"] = [](Probe& p) { p.set_timer(0, 2); };
          Hooks none;
          t.spawn("early", 50, 50, setter == "early" ? h : none);
          t.spawn("target", 50, 50);
          t.spawn("late", 50, 50, setter == "late" ? h : none);
        });
        run_with_input_in_frame_2(tw, k + 3);
        EXPECT_EQ(tw.when("target", "timer1"), Frames{2 + k});
      }
    }
  }
}

// A timer due while its entity was off fires once the entity is back on: in the same timer
// phase when the entity that switches it on comes earlier in creation order, else in the
// next frame's. Switched on a frame later, it is a newcomer to the timer phase's list.
TEST(Timers, ATimerDueWhileOffFiresInTheTimerPhaseThatReachesItSwitchedOn) {
  struct Case {
    bool target_first;
    long on;  // the frame the controller's timer switches the target back on
    long fires;
  };
  for (const Case& c : {Case{false, 5, 5}, Case{true, 5, 6}, Case{false, 6, 6}, Case{true, 6, 7}}) {
    SCOPED_TRACE(std::string(c.target_first ? "target first" : "controller first") + ", on in frame " +
                 std::to_string(c.on));
    TestWorld tw([&](TestWorld& t) {
      auto target = [&t] { t.spawn("target", 0, 0, {{"create", [](Probe& p) { p.set_timer(2, 5); }}}); };
      if (c.target_first) target();
      t.spawn("ctl", 0, 0,
              {{"create", [](Probe& p) { p.set_timer(0, 1); }},
               {"begin_step",
                [&t](Probe& p) {
                  if (p.world().frame_count() == 5) p.world().deactivate(*t.named("target"));
                }},
               {"timer0", [&t, &c](Probe& p) {
                  p.set_timer(0, 1);
                  if (p.world().frame_count() == c.on) p.world().activate(*t.named("target"));
                }}});
      if (!c.target_first) target();
    });
    tw.start();
    tw.frames(9);
    EXPECT_EQ(tw.when("target", "timer2"), Frames{c.fires});
  }
}

TEST(Timers, SettingAgainReschedulesAndZeroOrLessDisarms) {
  for (int k : {4, 0, -1, -100}) {
    SCOPED_TRACE("set to " + std::to_string(k) + " in frame 2");
    TestWorld tw([k](TestWorld& t) {
      t.spawn("a", 0, 0, {{"create", [](Probe& p) { p.set_timer(2, 3); }}, {"step", [k](Probe& p) {
                                                                              if (p.world().frame_count() == 2)
                                                                                p.set_timer(2, k);
                                                                            }}});
    });
    tw.start();
    tw.frames(2);
    EXPECT_EQ(tw.named("a")->timer(2), k >= 1 ? k : -1);
    tw.frames(10);
    EXPECT_EQ(tw.when("a", "timer2"), k >= 1 ? Frames{2 + k} : Frames{});
  }
}

TEST(Timers, ReportFramesLeftAndFireInIndexOrderThenCreationOrder) {
  auto arm = [](Probe& p) {
    p.set_timer(2, 3);
    p.set_timer(0, 3);
    p.set_timer(1, 3);
  };
  TestWorld tw([&](TestWorld& t) {
    t.spawn("a", 0, 0, {{"create", arm}});
    t.spawn("b", 0, 0, {{"create", arm}});
  });
  tw.start();
  EXPECT_EQ(tw.named("a")->timer(0), 3);
  tw.frames(1);
  EXPECT_EQ(tw.named("a")->timer(1), 2);
  tw.frames(2);
  EXPECT_EQ(tw.in_frame(3, {"timer0", "timer1", "timer2"}),
            (std::vector<std::string>{"a:timer0", "a:timer1", "a:timer2", "b:timer0", "b:timer1", "b:timer2"}));
  EXPECT_EQ(tw.named("a")->timer(0), -1);
}

}  // namespace
}  // namespace ic::test
