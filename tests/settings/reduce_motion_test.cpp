// Reduce motion: no screen shake and screen moves made at once, every rule of the game as it
// was; the setting in its own file beside the save, surviving restarts and the full reset.
#include <gtest/gtest.h>

#include "game_world.h"
#include "state/resets.h"
#include "state/settings_file.h"

namespace ic {
namespace {

using test::GameWorld;

const char* kSave = "[save1]\ntutorial=1\nofm=0\nsound=1\n";

struct MotionWorld : GameWorld {
  explicit MotionWorld(const char* settings, bool system_prefers = false)
      : GameWorld(Display{1080, 1920, 6, system_prefers}) {
    saves.files["Save.sav"] = kSave;
    if (settings) saves.files[kSettingsFile] = settings;
    start();
  }
};

// Everything a tap streak decides, frame by frame, and where the view was drawn.
struct Trace {
  std::vector<double> shake, fast, money, view_x, view_y;
};

// Fifty quick taps, then the streak window's end (600 frames after the first) and the
// 400-frame streak it starts, in which the shake level is 2.
Trace fifty_quick_taps(const char* settings) {
  MotionWorld g(settings);
  Trace t;
  for (int f = 0; f < 1100; ++f) {
    if (f < 100 && f % 2 == 0) g.press(1000, 1110, true);
    else g.frames(1);
    t.shake.push_back(g.s().shake);
    t.fast.push_back(g.s().fast_multiplier);
    t.money.push_back(g.s().money);
    t.view_x.push_back(g.world->view().x);
    t.view_y.push_back(g.world->view().y);
  }
  return t;
}

TEST(ReduceMotion, QuickTapsNeverShakeTheViewAndTheStreakRulesHold) {
  Trace still = fifty_quick_taps("[settings]\nreduce_motion=1\n");
  Trace moving = fifty_quick_taps(nullptr);
  ASSERT_EQ(*std::max_element(moving.shake.begin(), moving.shake.end()), 2) << "the taps make a shake";
  bool moved = false;
  for (double x : moving.view_x) moved |= x != 1000;
  EXPECT_TRUE(moved) << "without reduce motion the view shakes";
  for (size_t f = 0; f < still.view_x.size(); ++f) {
    ASSERT_EQ(still.view_x[f], 1000) << "frame " << f;
    ASSERT_EQ(still.view_y[f], 1080) << "frame " << f;
  }
  EXPECT_EQ(still.shake, moving.shake);
  EXPECT_EQ(still.fast, moving.fast);
  EXPECT_EQ(still.money, moving.money);
}

TEST(ReduceMotion, AMoveReachesItsScreenAtOnceOnlyWithItOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    MotionWorld g(on ? "[settings]\nreduce_motion=1\n" : "[settings]\nreduce_motion=0\n");
    InputFrame up;
    up.nav = Nav::up;
    g.world->frame(up);
    g.frames(1);
    const bool there = g.world->view().x == 1000 && g.world->view().y == 360;
    EXPECT_EQ(there, on);
    g.frames(200);
    EXPECT_NEAR(g.world->view().y, 360, 0.5);
  }
}

TEST(ReduceMotion, TheSwitchWritesItsOwnFileThatOutlivesRestartAndFullReset) {
  MotionWorld g(nullptr);
  EXPECT_FALSE(g.s().settings.reduce_motion);
  Entity* sw = g.world->all_of("motion").at(0);
  Rect r;
  ASSERT_TRUE(sw->area(r));
  g.press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_TRUE(g.s().settings.reduce_motion);
  EXPECT_NE(g.saves.files[kSettingsFile].find("[settings]\nreduce_motion=1\n"), std::string::npos) << "written at once";
  g.frames(3);
  g.world->restart_now();
  EXPECT_TRUE(g.s().settings.reduce_motion) << "after a restart";
  g.frames(3);
  restart_full(g.s());
  g.world->restart_now();
  EXPECT_TRUE(g.s().settings.reduce_motion) << "after a full reset";
  EXPECT_EQ(g.saves.files["Save.sav"].find("motion"), std::string::npos) << "Save.sav keeps its keys";
}

TEST(ReduceMotion, TheSystemPreferenceIsTheDefaultAndABadFileFallsBackToIt) {
  const struct {
    const char* file;
    bool system;
    bool on;
  } cases[] = {
      {nullptr, true, true},
      {nullptr, false, false},
      {"[settings]\nreduce_motion=0\n", true, false},
      {"[settings]\nreduce_motion=1\n", false, true},
      {"[settings]\nreduce_motion=7\n", true, true},
      {"\xff\xfe garbage \x01\n=", false, false},
      {"", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    MotionWorld g(c.file, c.system);
    EXPECT_EQ(g.s().settings.reduce_motion, c.on);
  }
}

}  // namespace
}  // namespace ic
