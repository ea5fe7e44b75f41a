// Destruction, deactivation, restart and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/test_world.h"

namespace ic::test {
namespace {

using Frames = std::vector<long>;
using Strings = std::vector<std::string>;

// Compares addresses only and never looks inside e, so it can be asked about an entity that has
// already left the world.
bool listed(World& w, const Entity* e) {
  for (auto& x : w.entities())
    if (x.get() == e) return true;
  return false;
}

// The kill is repeated from five different phases of frame 2. Each run checks the order of the
// calls, what the world reports while the handler is still running, and what is left after the
// frame.
TEST(Destroy, HandlerRunsAtOnceThenNothingMoreAndRemovalAtTheFrameEnd) {
  for (std::string phase : {"begin_step", "timer0", "pressed", "step", "draw"}) {
    SCOPED_TRACE(phase);
    const Probe* victim = nullptr;
    // Both start at the opposite of the expected value, so the test fails if the killer's handler
    // never gets as far as setting them.
    bool listed_during = false, findable_during = true;
    TestWorld tw([&](TestWorld& t) {
      // The timer set to 2 at creation fires in frame 2, which gives the timer0 case its call in
      // the same frame as the other phases.
      Probe& killer = t.spawn(
          "killer", 50, 50,
          {{"create", [](Probe& p) { p.set_timer(0, 2); }}, {phase, [&](Probe& p) {
                                                               if (p.world().frame_count() != 2) return;
                                                               Probe* v = t.named("victim");
                                                               v->destroy();
                                                               p.event("after");
                                                               // The single frame 2 entry expected from when()
                                                               // below depends on this call not running the destroy
                                                               // handler again.
                                                               v->destroy();  // a second call does nothing
                                                               // Between destroy() and the frame's end the victim
                                                               // is still in entities(), but lookups by id and by
                                                               // kind already leave it out.
                                                               listed_during = listed(p.world(), v);
                                                               findable_during = p.world().find(v->id()) != nullptr;
                                                               EXPECT_EQ(p.world().all_of("probe").size(), 1u);
                                                             }}});
      killer.depth = -1;  // on top, so it is pressed before the victim
      // Timer 1 is due in frame 2 as well, so a kill in begin_step also shows that a due timer of
      // a destroyed entity stays silent.
      victim = &t.spawn("victim", 50, 50, {{"create", [](Probe& p) { p.set_timer(1, 2); }}});
    });
    tw.start();
    tw.frames(1);
    InputFrame in = tw.at(50, 50);
    in.pressed = in.down = true;
    tw.frame(in);
    Strings f2 = tw.in_frame(2);
    auto at = std::find(f2.begin(), f2.end(), "victim:destroy");
    ASSERT_NE(at, f2.end());
    // The neighbours in the log prove the nesting: the destroy handler runs inside destroy(),
    // after the killer's event began and before its next statement.
    EXPECT_EQ(*(at - 1), "killer:" + phase);
    EXPECT_EQ(*(at + 1), "killer:after");
    EXPECT_EQ(std::count_if(at + 1, f2.end(), [](auto& s) { return s.starts_with("victim:"); }), 0);
    EXPECT_TRUE(listed_during);
    EXPECT_FALSE(findable_during);
    EXPECT_FALSE(listed(*tw.world, victim));
    tw.frames(3);
    EXPECT_EQ(tw.when("victim", "destroy"), Frames{2});
    EXPECT_EQ(tw.in_frame(3, {"begin_step"}), Strings{"killer:begin_step"});
  }
}

TEST(Deactivate, NoEventsTimersMotionOrDrawingAndValuesAreKept) {
  TestWorld tw([](TestWorld& t) {
    Probe& a = t.spawn("a", 50, 50, {{"create", [](Probe& p) { p.set_timer(0, 4); }}});
    a.depth = -1;
    t.spawn("other", 300, 300);
  });
  tw.start();
  tw.frames(2);
  Probe* a = tw.named("a");
  // Speed and animation are set just before switching off, so a motion pass that still visited the
  // entity would change x or frame.
  a->value = 7;
  a->speed = 2;
  a->anim_speed = 1;
  double x = a->x, frame = a->frame;
  tw.world->deactivate(*a);
  size_t calls_before = tw.when("a", "step").size();
  InputFrame in = tw.at(50, 50);
  in.pressed = in.down = in.back = true;
  tw.frame(in);
  tw.frames(4);
  EXPECT_EQ(tw.when("a", "step").size(), calls_before);
  for (auto& c : tw.calls) EXPECT_FALSE(c.who == "a" && c.frame > 2) << c.what;
  EXPECT_EQ(a->x, x);
  EXPECT_EQ(a->frame, frame);
  EXPECT_EQ(a->value, 7);
  EXPECT_FALSE(a->active());
  // Set to 4 at creation and counted down in frames 1 and 2, the timer stays at 2 through the five
  // inactive frames.
  EXPECT_EQ(a->timer(0), 2);
  int a_draws = 0;
  // Sprites are told apart by position: a stands at x 50 and the other probe at 300.
  for (auto& item : tw.world->last_frame().items)
    if (auto* s = std::get_if<DrawSprite>(&item.cmd); s && s->x == 50) ++a_draws;
  EXPECT_EQ(a_draws, 0);
}

TEST(Deactivate, KindIterationSkipsItAndActivateKindBringsItBackWithoutACreate) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("p", 0, 0);
    t.spawn("m1", 0, 0, {}, "marker");
    t.spawn("m2", 0, 0, {}, "marker");
  });
  tw.start();
  tw.world->deactivate_kind("marker");
  EXPECT_TRUE(tw.world->all_of("marker").empty());
  EXPECT_TRUE(tw.world->all<Marker>().empty());
  EXPECT_EQ(tw.world->first<Marker>(), nullptr);
  // With true as the second argument the inactive markers are counted too, which shows they were
  // hidden and not removed.
  EXPECT_EQ(tw.world->all_of("marker", true).size(), 2u);
  EXPECT_EQ(tw.world->all_of("probe").size(), 1u);
  tw.world->deactivate_kind("marker");  // already inactive: nothing changes
  tw.frames(2);
  tw.world->activate_kind("marker");
  tw.frames(1);
  EXPECT_EQ(tw.world->all<Marker>().size(), 2u);
  EXPECT_EQ(tw.when("m1", "create"), Frames{0});
  EXPECT_EQ(tw.when("m2", "step"), Frames{3});
}

// Timer 0 of `a` is due in frame 5. A controller made before `a` deactivates it in one phase
// and reactivates it in another: the timer resumes with the frames it had left.
TEST(Deactivate, APendingTimerResumesWithTheFramesItHadLeft) {
  struct Case {
    long off;
    std::string off_phase;
    long on;
    std::string on_phase;
    long fires;
  };
  // Timers count between begin_step and step. Off in step of frame 2 leaves 3 frames, and on in
  // step of frame 10 misses that frame's count, so it fires in 13. Off in begin_step of frame 2
  // leaves 4, and on in begin_step of frame 10 still counts that frame, so it also fires in 13.
  const Case cases[] = {
      {2, "step", 10, "step", 13},           {2, "begin_step", 10, "begin_step", 13}, {4, "step", 4, "step", 5},
      {5, "begin_step", 5, "begin_step", 5},  // off and on again before the timers: no change
      {5, "begin_step", 8, "begin_step", 8},  // due when switched off: fires when back on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.off) + " " + c.off_phase + " → " + std::to_string(c.on) + " " + c.on_phase);
    TestWorld tw([&](TestWorld& t) {
      auto control = [&t, &c](const std::string& phase) {
        // phase is captured by value because the string passed to control is a temporary, gone
        // before the handler runs; t and c outlive the handlers.
        return [&t, &c, phase](Probe& p) {
          long f = p.world().frame_count();
          Probe* a = t.named("a");
          // Off is tested before on, so a case with the same frame and phase for both switches the
          // entity off and back on within one call.
          if (f == c.off && phase == c.off_phase) p.world().deactivate(*a);
          if (f == c.on && phase == c.on_phase) p.world().activate(*a);
        };
      };
      t.spawn("ctl", 0, 0, {{"begin_step", control("begin_step")}, {"step", control("step")}});
      t.spawn("a", 0, 0, {{"create", [](Probe& p) { p.set_timer(0, 5); }}});
    });
    tw.start();
    tw.frames(20);
    EXPECT_EQ(tw.when("a", "timer0"), Frames{c.fires});
  }
}

TEST(Deactivate, ATimerSetWhileInactiveCountsFromReactivation) {
  TestWorld tw([](TestWorld& t) { t.spawn("a"); });
  tw.start();
  tw.frames(1);
  Probe* a = tw.named("a");
  tw.world->deactivate(*a);
  a->set_timer(1, 4);
  EXPECT_EQ(a->timer(1), 4);
  tw.frames(5);
  tw.world->activate(*a);
  tw.frames(10);
  // Frames 2 to 6 pass while it is inactive; the four counts then fall in frames 7 to 10.
  EXPECT_EQ(tw.when("a", "timer1"), Frames{10});
}

TEST(Restart, GameEndThenSilenceThenAFreshStartWithoutDestroyHandlers) {
  std::vector<int> stops_at_create;
  TestWorld tw([&](TestWorld& t) {
    t.spawn("a", 0, 0, {{"create", [&](Probe&) { stops_at_create.push_back(t.audio.stops); }}});
    t.spawn("b", 0, 0, {{"step", [](Probe& p) {
                           // The frame count carries on through a restart, so the new b never sees
                           // frame 2 in its step and does not ask again.
                           if (p.world().frame_count() == 2) p.world().request_restart();
                         }}});
  });
  tw.start();
  tw.world->play_sound(Sound::snd_music, 1, true);
  int old_id = tw.named("a")->id();
  tw.frames(2);
  // destroy is in the filter although none is expected, so a destroy handler run by the restart
  // would fail the comparison. The request made in step waits until drawing is done.
  EXPECT_EQ(tw.in_frame(2, {"draw", "game_end", "create", "game_start", "destroy"}),
            (Strings{"a:draw", "b:draw", "a:game_end", "b:game_end", "a:create", "b:create", "a:game_start",
                     "b:game_start"}));
  // The second create already sees one stop, so the audio is silenced before the new entities are
  // made.
  EXPECT_EQ(stops_at_create, (std::vector<int>{0, 1}));
  EXPECT_EQ(tw.world->entities().size(), 2u);
  EXPECT_NE(tw.named("a")->id(), old_id);
  tw.frames(1);
  EXPECT_EQ(tw.world->frame_count(), 3);
  EXPECT_EQ(tw.in_frame(3, {"step"}), (Strings{"a:step", "b:step"}));
}

TEST(Restart, AnEndRequestedDuringTheRestartIsIgnored) {
  // Used for both create and game_end, so the request arrives while the old entities are leaving
  // and again while the new ones are being made.
  auto end = [](Probe& p) {
    if (p.world().frame_count() > 0) p.world().request_end();  // not at the first start
  };
  TestWorld tw([&](TestWorld& t) {
    t.spawn("a", 0, 0, {{"create", end}, {"game_end", end}, {"step", [](Probe& p) {
                                                               if (p.world().frame_count() == 2)
                                                                 p.world().request_restart();
                                                             }}});
  });
  tw.start();
  tw.frames(3);  // restarts at the end of frame 2
  EXPECT_FALSE(tw.world->ended());
  tw.world->restart_now();  // the driver's restart, between frames
  tw.frames(1);
  EXPECT_FALSE(tw.world->ended());
  // The restart between frames happens after frame 3 and before frame 4, so its create is logged
  // under frame 3.
  EXPECT_EQ(tw.when("a", "create"), (Frames{0, 2, 3}));
  EXPECT_EQ(tw.when("a", "step"), (Frames{1, 2, 3, 4}));
}

TEST(EndOfGame, GameEndHandlersInCreationOrderThenNoMoreFrames) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("a");
    t.spawn("b", 0, 0,
            {{"step",
              [](Probe& p) {
                if (p.world().frame_count() == 2) p.world().request_end();
              }},
             {"game_end", [](Probe& p) { p.world().request_end(); }}});
  });
  tw.start();
  tw.frames(2);
  EXPECT_EQ(tw.in_frame(2, {"draw", "game_end"}), (Strings{"a:draw", "b:draw", "a:game_end", "b:game_end"}));
  EXPECT_TRUE(tw.world->ended());
  // Once the game has ended, further frames leave the count at 2, and another end_game() sends no
  // second game_end.
  tw.frames(3);
  tw.world->end_game();
  EXPECT_EQ(tw.world->frame_count(), 2);
  EXPECT_EQ(tw.when("a", "game_end").size(), 1u);
}

}  // namespace
}  // namespace ic::test
