// The banner through the driver: a tap sends it away as a hold does, the resting banner counts
// the banners still waiting, and the HUD's balance stays readable while one covers the panel.
#include <gtest/gtest.h>

#include "game_world.h"

namespace ic {
namespace {

using nlohmann::json;
using test::drawn;
using test::dumped;
using test::GameRun;

// One grant (row 1), 40 frames later: the banner rests in the corner.
constexpr const char* kOneResting = "frames 2\nset session_earning 100\nframes 40\n";

TEST(Banner, ATapSendsItAwayAsAHoldDoes) {
  // Each script's last dump is of the frame in which the banner answers; the frames after it follow.
  struct Case {
    const char* name;
    const char* script;
    bool dropped_press;  // a dump of the press's frame comes first: the gate dropped it
  };
  const Case cases[] = {
      {"press and release in one frame", "press-on ach_display\nrelease-on ach_display\nframes 1\ndump\n", false},
      {"a press, released a frame later", "press-on ach_display\nframes 1\ndump\nrelease-on ach_display\n", false},
      // The press comes in the frame after a tap on the arm, while the gate is still closed;
      // its release, a frame later, sends the banner away.
      {"a press the gate drops, then its release",
       "press-on tap_gain_invisible\nrelease-on tap_gain_invisible\nframes 1\n"
       "press-on ach_display\nframes 1\ndump\nrelease-on ach_display\nframes 1\ndump\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run;
    auto out = run.script(std::string(kOneResting) + c.script + "frames 1\ndump\nframes 24\ndump\nframes 1\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(out.size(), c.dropped_press ? 5u : 4u);
    if (c.dropped_press) {
      json pressed = dumped(out[0], "ach_display").at(0);
      EXPECT_EQ(pressed["vars"]["fading"], 0);
      EXPECT_NE(pressed["timers"][1], 1) << "the press found the gate closed";
    }
    const size_t a = c.dropped_press ? 1 : 0;
    json at = dumped(out[a], "ach_display").at(0);
    EXPECT_EQ(at["vars"]["fading"], 0);
    EXPECT_EQ(at["timers"][1], 1) << "its exit begins in the next frame";
    EXPECT_EQ(out[a]["globals"]["limit_clicks"], 1) << "the answer went through the gate";
    json leaving = dumped(out[a + 1], "ach_display").at(0);
    EXPECT_EQ(leaving["vars"]["fading"], 1);
    EXPECT_EQ(leaving["timers"][2], 25);
    EXPECT_EQ(dumped(out[a + 2], "ach_display").size(), 1u) << "the exit's 25th frame";
    EXPECT_TRUE(dumped(out[a + 3], "ach_display").empty()) << "gone in the next, as after a hold";
    EXPECT_EQ(out[a]["globals"]["money"], out[a + 3]["globals"]["money"]) << "nothing paid or taken";
  }
}

TEST(Banner, AReleaseOnALeavingBannerKeepsItsExit) {
  GameRun run;
  // The press sends it away; the release comes two frames later, with the gate open again,
  // and leaves the exit's count alone.
  auto out = run.script(std::string(kOneResting) +
                        "press-on ach_display\nframes 2\nrelease-on ach_display\nframes 1\ndump\n"
                        "frames 23\ndump\nframes 1\ndump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  json leaving = dumped(out[0], "ach_display").at(0);
  EXPECT_EQ(leaving["vars"]["fading"], 1);
  EXPECT_EQ(leaving["timers"][2], 24) << "the 25-frame count, not begun again";
  EXPECT_EQ(out[0]["globals"]["limit_clicks"], 0) << "the release did not act";
  EXPECT_EQ(dumped(out[1], "ach_display").size(), 1u);
  EXPECT_TRUE(dumped(out[2], "ach_display").empty());
}

// The HUD's balance line as drawn in the last frame.
json balance_line(const json& texts) {
  for (const json& t : drawn(texts, "main_top"))
    if (t["text"].get<std::string>().ends_with(" Gains")) return t;
  return {};
}

TEST(Banner, TheRestingBannerCountsTheWaitingAndTheBalanceStaysInSight) {
  for (bool still : {false, true}) {
    SCOPED_TRACE(still ? "reduce motion" : "motion");
    GameRun run;
    std::string script = still ? "press-on motion\nrelease-on motion\nframes 2\n" : "frames 2\n";
    // Three grants in one frame: rows 1, 2 and 3. Then the first at rest, the second, the
    // third, and the corner empty again.
    script += "set session_earning 60000\nframes 1\ndump\ntexts\n";
    for (int wait : {20, 380, 380, 400}) script += "frames " + std::to_string(wait) + "\ndump\ntexts\n";
    auto out = run.script(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(dumped(out[0], "motion").at(0)["vars"]["reduce_motion"], still ? 1 : 0);

    // The grant's frame: the count exists at once; the first banner has only begun to slide.
    auto badge = dumped(out[0], "ach_badge");
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0]["vars"]["waiting"], 2);
    EXPECT_TRUE(drawn(out[1], "ach_badge").empty()) << "nothing on a sliding banner";
    EXPECT_EQ(balance_line(out[1])["y"], 830) << "the balance in its pill";

    struct Rest {
      size_t dump;
      const char* count;  // "" for none
    };
    for (Rest r : {Rest{2, "+2"}, Rest{4, "+1"}, Rest{6, ""}}) {
      SCOPED_TRACE(r.dump);
      auto shown = dumped(out[r.dump], "ach_display");
      ASSERT_FALSE(shown.empty());
      auto counts = drawn(out[r.dump + 1], "ach_badge");
      if (*r.count) {
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0]["text"].get<std::string>(), r.count);
        EXPECT_EQ(counts[0]["x"], 1134) << "on the resting banner's panel";
        EXPECT_EQ(counts[0]["y"], 780);
      } else {
        EXPECT_TRUE(counts.empty());
        EXPECT_TRUE(dumped(out[r.dump], "ach_badge").empty()) << "no banner waits: the count is gone";
      }
      // The banner rests over the panel; the balance stands under it, inside the narrowest view.
      json line = balance_line(out[r.dump + 1]);
      EXPECT_EQ(line["y"], 895);
      EXPECT_EQ(line["x"], 1000);
      EXPECT_EQ(line["fit"], 250) << "no wider than the pill";
    }
    EXPECT_TRUE(dumped(out[8], "ach_display").empty());
    EXPECT_EQ(balance_line(out[9])["y"], 830) << "back in its pill once the corner is free";
  }
}

}  // namespace
}  // namespace ic
