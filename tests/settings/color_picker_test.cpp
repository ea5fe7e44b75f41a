// The colour picker through the driver: where the swatches open, the fade of each after a
// choice or a close, quick taps, fading swatches, and the biceps in the chosen skin.
#include <gtest/gtest.h>

#include "settings_run.h"

namespace ic {
namespace {

using nlohmann::json;
using test::count_kind;
using test::entity;
using test::GameRun;
using test::global;

constexpr const char* kChoices[3] = {"color_white", "color_black", "color_yellow"};

TEST(ColorPicker, OpensTheThreeSwatchesAroundItself) {
  GameRun run(test::kSoundOnSave);
  auto out = run.script("dump\nrelease-on color\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(global(out[0], "color_pick"), 0);
  EXPECT_EQ(global(out[0], "biceps_color"), 1) << "white with no colour saved";
  const json* picker = entity(out[0], "color");
  ASSERT_NE(picker, nullptr);
  const double x = (*picker)["x"], y = (*picker)["y"];
  EXPECT_EQ(global(out[1], "color_pick"), 1);
  const struct {
    const char* kind;
    double dx, dy;
    const char* sprite;
  } at[] = {{"color_white", -170, -160, "spr_ui_white"},
            {"color_black", 0, -170, "spr_ui_black"},
            {"color_yellow", -170, 0, "spr_ui_yellow"}};
  for (const auto& c : at) {
    const json* e = entity(out[1], c.kind);
    ASSERT_NE(e, nullptr) << c.kind;
    EXPECT_EQ((*e)["x"], x + c.dx) << c.kind;
    EXPECT_EQ((*e)["y"], y + c.dy) << c.kind;
    EXPECT_EQ((*e)["sprite"], c.sprite);
    EXPECT_EQ((*e)["vars"]["fade"], 0);
    EXPECT_EQ((*e)["vars"]["alpha"], 1);
  }
}

// After a choice (or a close), each swatch left fades after its delay: at that frame `fade`
// turns 1 and `alpha` starts down; it is invisible 50 frames on and gone 60 frames on.
TEST(ColorPicker, EachSwatchFadesAfterTheDelayOfWhatHappened) {
  const struct {
    const char* release;  // what the release is on
    double colour;        // biceps_color after it
    int after[3];         // frames until white, black, yellow fade; 0: destroyed at once
  } cases[] = {
      {"color_white", 1, {0, 5, 5}},
      {"color_black", 2, {1, 0, 30}},
      {"color_yellow", 3, {1, 30, 0}},
      {"color", 1, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 3; ++k) {
      if (c.after[k] == 0) continue;
      SCOPED_TRACE(std::string(c.release) + " released, " + kChoices[k]);
      GameRun run(test::kSoundOnSave);
      std::string s = "release-on color\nframes 3\nrelease-on " + std::string(c.release) + "\nframes 1\ndump\n";
      s += "frames " + std::to_string(c.after[k] - 1) + "\ndump\nframes 1\ndump\n";
      s += "frames 49\ndump\nframes 10\ndump\nframes 1\ndump\n";
      auto out = run.script(s);
      ASSERT_EQ(run.status, 0) << run.errors;
      ASSERT_EQ(out.size(), 6u);
      EXPECT_EQ(global(out[0], "biceps_color"), c.colour);
      EXPECT_EQ(global(out[0], "color_pick"), 0);
      for (int j = 0; j < 3; ++j)
        if (c.after[j] == 0) {
          EXPECT_EQ(count_kind(out[0], kChoices[j]), 0) << "the chosen one goes at once";
        }
      const json* before = entity(out[1], kChoices[k]);
      const json* faded = entity(out[2], kChoices[k]);
      ASSERT_NE(before, nullptr);
      ASSERT_NE(faded, nullptr);
      EXPECT_EQ((*before)["vars"]["fade"], 0);
      EXPECT_EQ((*before)["vars"]["alpha"], 1);
      EXPECT_EQ((*faded)["vars"]["fade"], 1);
      EXPECT_NEAR((*faded)["vars"]["alpha"].get<double>(), 0.98, 1e-9);
      ASSERT_NE(entity(out[3], kChoices[k]), nullptr);
      EXPECT_LE((*entity(out[3], kChoices[k]))["alpha"].get<double>(), 1e-9) << "invisible 50 frames on";
      EXPECT_NE(entity(out[4], kChoices[k]), nullptr) << "still there 59 frames on";
      EXPECT_EQ(entity(out[5], kChoices[k]), nullptr) << "gone 60 frames on";
    }
  }
}

// Yellow's press closes the gate, so a release in the very next frame finds it closed; the
// other two have no press, so the same quick tap chooses.
TEST(ColorPicker, AQuickTapChoosesWhiteOrBlackButNotYellow) {
  const struct {
    const char* kind;
    bool chooses;
  } cases[] = {{"color_white", true}, {"color_black", true}, {"color_yellow", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    GameRun run(test::kSoundOnSave);
    // Start from a colour none of them is, so any choice shows.
    auto out = run.script("set biceps_color 4\nrelease-on color\nframes 3\npress-on " + std::string(c.kind) +
                          "\nframes 1\nrelease-on " + c.kind + "\nframes 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(global(out[0], "biceps_color") != 4, c.chooses);
    EXPECT_EQ(test::count_kind(out[0], c.kind), c.chooses ? 0 : 1);
    EXPECT_EQ(global(out[0], "color_pick"), c.chooses ? 0 : 1);
  }
}

TEST(ColorPicker, AFadingSwatchIgnoresReleasesAndTheNextReleaseOpensANewSet) {
  GameRun run(test::kSoundOnSave);
  auto out = run.script("release-on color\nframes 3\nrelease-on color\nframes 3\n" + test::tap("color_black") +
                        "dump\nrelease-on color\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(global(out[0], "biceps_color"), 1) << "the fading black took no choice";
  EXPECT_EQ(count_kind(out[0], "color_black"), 1);
  EXPECT_EQ(global(out[1], "color_pick"), 1);
  ASSERT_EQ(count_kind(out[1], "color_black"), 2) << "a new set while the old one fades";
  EXPECT_EQ((*entity(out[1], "color_black", 0))["vars"]["fade"], 1);
  EXPECT_EQ((*entity(out[1], "color_black", 1))["vars"]["fade"], 0);
}

// The biceps wears the chosen skin; yellow, which opens over the sound switch, takes the tap
// before the switch, so no choice mutes the game.
TEST(ColorPicker, ChoosingTheSkinShowsOnTheBiceps) {
  const struct {
    const char* kind;
    const char* look;
  } cases[] = {{"color_white", "spr_white_01"}, {"color_black", "spr_black_01"}, {"color_yellow", "spr_yellow_01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    GameRun run(test::kSoundOnSave);
    auto out = run.script("set biceps_color 2\nframes 1\nrelease-on color\nframes 3\n" + test::tap(c.kind) + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ((*entity(out[0], "biceps"))["sprite"], c.look);
    EXPECT_EQ(global(out[0], "is_sound_on"), 1);
    EXPECT_EQ(out[0]["master_gain"], 1);
  }
}

TEST(ColorPicker, ASavedColourShowsFromTheFirstFrame) {
  GameRun run("[save1]\ntutorial=1\nofm=0\ncolor=3\n");
  auto out = run.script("frames 1\ndump\n");
  EXPECT_EQ(global(out[0], "biceps_color"), 3);
  EXPECT_EQ((*entity(out[0], "biceps"))["sprite"], "spr_yellow_01");
}

}  // namespace
}  // namespace ic
