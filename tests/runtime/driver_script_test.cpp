// The script driver in-process: commands, malformed lines, the dump and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game.h"
#include "runtime/headless/driver.h"
#include "runtime/test_world.h"

namespace ic::test {
namespace {

using json = nlohmann::json;
using Strings = std::vector<std::string>;

// Keeps the two streams apart, so a test can require that a refused script printed nothing on out
// while its message went to err.
struct Outcome {
  int status;
  std::string out, err;
};

// Feeds the whole script to a Driver built for this call alone. The world, its state and its clock
// belong to the caller and outlive the driver, so a test can inspect them afterwards. The callers
// start the world first.
Outcome run(TestWorld& tw, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  GameDriver game(tw.state);
  Driver driver(*tw.world, tw.clock, out, err, {}, &game);
  int status = driver.run(in);
  return {status, out.str(), err.str()};
}

// A probe at (50, 50) with timer 0 due in frame 15, and one equipment row.
void small_world(TestWorld& t) {
  // The timer counts down once a frame, so a dump after ten frames shows 15 - 10 = 5.
  t.spawn("a", 50, 50, {{"create", [](Probe& p) { p.set_timer(0, 15); }}});
  // The cells follow the column order that the dump prints and that set addresses: column 0 is the
  // text "Bar" and column 3 is times_bought, here 0.
  t.state.MpcItems.push_back({"Bar", 10, 1, 0, 10, "spr_dot", 0, 1});
}

TEST(Driver, FramesThenDumpPrintsOneLineWithEveryPartOfTheState) {
  TestWorld tw(small_world);
  tw.start();
  Outcome r = run(tw, "dump\nframes 10\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string before, after, rest;
  ASSERT_TRUE(std::getline(lines, before));
  ASSERT_TRUE(std::getline(lines, after));
  // Two dumps must give exactly two lines, since a reader of the output takes one line as one JSON
  // value.
  EXPECT_FALSE(std::getline(lines, rest));
  EXPECT_EQ(json::parse(before)["frame"], 0);
  json j = json::parse(after);
  EXPECT_EQ(j["frame"], 10);
  for (auto key : {"frame", "globals", "tables", "camera", "view", "master_gain", "sounds", "entities"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["globals"]["money"], 0);
  EXPECT_EQ(j["tables"]["MpcItems"], json::parse(R"([["Bar", 10, 1, 0, 10, "spr_dot", 0, 1]])"));
  EXPECT_EQ(j["tables"]["GymArray"], json::array());
  EXPECT_EQ(j["view"], json::parse(R"({"w": 405, "h": 720})"));
  EXPECT_EQ(j["master_gain"], 1);
  ASSERT_EQ(j["entities"].size(), 1u);
  const json& e = j["entities"][0];
  EXPECT_EQ(e["kind"], "probe");
  EXPECT_EQ(e["sprite"], "spr_box");
  EXPECT_EQ(e["active"], true);
  // The probe stands at (50, 50), so its box reaches 10 left, 5 up, 30 right and 15 down from its
  // position.
  EXPECT_EQ(e["area"], json::parse("[40, 45, 80, 65]"));
  // Timer 0 has run from 15 down to 5; timers that were not set show -1.
  EXPECT_EQ(e["timers"], json::parse("[5, -1, -1]"));
  EXPECT_EQ(e["vars"]["name"], "a");
}

TEST(Driver, SoundsAreThoseStartedSinceTheLastDumpAndInactiveEntitiesAreListed) {
  TestWorld tw([](TestWorld& t) {
    t.spawn("a", 0, 0, {{"step", [](Probe& p) {
                           if (p.world().frame_count() == 2) p.world().play_sound(Sound::snd_buy, 3, false);
                         }}});
  });
  tw.start();
  tw.world->deactivate(*tw.named("a"));
  // This sound starts before run() builds the driver, yet the first dump must still report it.
  tw.world->play_sound(Sound::snd_music, 1, true);
  Outcome r = run(tw, "dump\ndump\n");
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(json::parse(first)["sounds"], json::parse(R"([{"sound": "snd_music", "priority": 1, "loop": true}])"));
  // The first dump used up the list, and no frame ran in between to start another sound.
  EXPECT_EQ(json::parse(second)["sounds"], json::array());
  EXPECT_EQ(json::parse(second)["entities"][0]["active"], false);
}

TEST(Driver, AMalformedLineStopsWithStatusTwoNamingItAndRunsNothingMore) {
  // Each line must fail by itself. MpcItems has only row 0 here, so row 5 is out of range, and its
  // cell 0 holds text, which a number may not replace. An index cut to 32 bits would turn
  // 4294967296 into 0, and press-on would then hit the one probe there is.
  const char* bad[] = {
      "jump",
      "frames",
      "frames ten",
      "frames 1.5",
      "frames -2",
      "frames 3 4",
      "press 10",
      "press 10 y",
      "release 1 2 3",
      "move x 1",
      "set nosuch 1",
      "set money",
      "set money lots",
      "set money nan",
      "set MpcItems[5][1] 1",
      "set MpcItems[0][0] 1",
      "set MpcItems[0][99] 1",
      "set Nope[0][1] 1",
      "set MpcItems[0] 1",
      "set MpcItems[x][1] 1",
      "press-on ghost",
      "press-on probe 3",
      "press-on probe x",
      "release-on probe -1",
      "move-on",
      "key front",
      "clock soon",
      "dump now",
      "quit now",
      "restart again",
      // Indexes and counts beyond what the game can hold are refused, never wrapped.
      "set MpcItems[4294967297][3] 7",
      "set MpcItems[0][4294967296] 1",
      "set MpcItems[-1][1] 1",
      "press-on probe 4294967296",
      "frames 99999999999",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    // A new world for each line keeps the frame count and the probe's log free of the line before.
    TestWorld tw(small_world);
    tw.start();
    // The blank line, the comment and the line of spaces do nothing but still count, so the bad
    // line is the fifth.
    Outcome r = run(tw, std::string("frames 1\n\n# a comment\n   \n") + line + "\nframes 5\ndump\nquit\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 5"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // One frame shows that the lines before the bad one took effect and that "frames 5" after it
    // did not.
    EXPECT_EQ(tw.world->frame_count(), 1);
    EXPECT_TRUE(tw.when("a", "game_end").empty());
  }
}

TEST(Driver, TheEndOfInputStopsAtOnceAndQuitEndsTheGame) {
  {
    TestWorld tw(small_world);
    tw.start();
    // The last command has no newline after it and must still run: 2 + 1 = 3 frames.
    Outcome r = run(tw, "frames 2\n# no quit, and no newline at the end\nframes 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(tw.world->frame_count(), 3);
    EXPECT_FALSE(tw.world->ended());
    EXPECT_TRUE(tw.when("a", "game_end").empty());
  }
  {
    TestWorld tw(small_world);
    tw.start();
    Outcome r = run(tw, "frames 1\nquit\nframes 5\ndump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(tw.world->ended());
    // Quit itself runs no frame, so game_end is logged under frame 1, the last one that ran.
    EXPECT_EQ(tw.when("a", "game_end"), std::vector<long>{1});
    EXPECT_EQ(tw.world->frame_count(), 1);
  }
}

TEST(Driver, PointerAndBackKeyCommandsAreSeenByTheNextFrames) {
  TestWorld tw(small_world);
  tw.start();
  // Pointer and key commands wait for the next frame to see them. A press and a release given
  // before the same frame both count, so a tap loses neither its pressed nor its released event.
  // Without an index, press-on reaches the same probe as index 0.
  Outcome r = run(tw,
                  "press-on probe\nrelease-on probe 0\nframes 1\n"    // frame 1: down and up
                  "press 50 50\nframes 2\nrelease 50 50\nframes 1\n"  // frames 2, 3 down, 4 up
                  "press 50 50\nmove 300 300\nframes 1\nrelease 300 300\nkey back\nframes 2\n");  // 5, 6
  ASSERT_EQ(r.status, 0) << r.err;
  Strings pointer = {"pressed", "held", "released", "back"};
  EXPECT_EQ(tw.in_frame(1, pointer), (Strings{"a:pressed", "a:held", "a:released"}));
  EXPECT_EQ(tw.in_frame(2, pointer), (Strings{"a:pressed", "a:held"}));
  EXPECT_EQ(tw.in_frame(3, pointer), (Strings{"a:held"}));
  EXPECT_EQ(tw.in_frame(4, pointer), (Strings{"a:released"}));
  EXPECT_EQ(tw.in_frame(5, pointer), Strings{});  // the move came before the frame saw the press
  // The release at (300, 300) lies outside the probe's box, so only the back key reaches it, and
  // for one frame only.
  EXPECT_EQ(tw.in_frame(6, pointer), (Strings{"a:back"}));
  EXPECT_EQ(tw.in_frame(7, pointer), Strings{});
}

TEST(Driver, SetGlobalsCellsAndTheClock) {
  TestWorld tw(small_world);
  tw.start();
  // The values cover a fraction, a leading plus and an exponent, all of which set accepts.
  Outcome r = run(tw, "set money 12.5\nset angel_worth +3\nset MpcItems[0][3] 4\nset mps -1e3\nclock 5000\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const GameState& s = tw.state;
  EXPECT_EQ(s.money, 12.5);
  EXPECT_EQ(s.angel_worth, 3);
  EXPECT_EQ(s.mps, -1000);
  EXPECT_EQ(s.MpcItems[0].times_bought, 4);
  EXPECT_EQ(tw.clock.now(), 5000);
  json j = json::parse(r.out);
  EXPECT_EQ(j["globals"]["money"], 12.5);
  EXPECT_EQ(j["tables"]["MpcItems"][0][3], 4);
}

TEST(Driver, TextsListsTheLastFramesTextsInDrawingOrder) {
  TestWorld tw([](TestWorld& t) {
    // Spawned first but with depth -1, this one draws after "back", so its text comes second in
    // the list.
    t.spawn("front", 0, 0,
            {{"draw",
              [](Probe& p) {
                p.world().draw().set_font(Font::font4);
                p.world().draw().set_colour(Color{1, 2, 3});
                p.world().draw().set_alpha(0.5);
                p.world().draw().text(10, 20, "near");
              }}})
        .depth = -1;
    // It sets no font, colour or alpha, so its entry shows the values drawing starts with: font1,
    // white, alpha 1. The # in the text is printed as it stands.
    t.spawn("back", 0, 0, {{"draw", [](Probe& p) { p.world().draw().text(-5, 7.5, "far#away"); }}}, "marker");
  });
  tw.start();
  Outcome r = run(tw, "texts\nframes 1\ntexts\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string before, after;
  std::getline(lines, before);
  std::getline(lines, after);
  EXPECT_EQ(json::parse(before), json::array());
  EXPECT_EQ(json::parse(after), json::parse(R"([
    {"kind": "marker", "text": "far#away", "x": -5, "y": 7.5, "font": "font1", "color": [255, 255, 255], "alpha": 1},
    {"kind": "probe", "text": "near", "x": 10, "y": 20, "font": "font4", "color": [1, 2, 3], "alpha": 0.5}])"));
}

TEST(Driver, NumbersThatAreNotFinitePrintAsNull) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The draw handler holds references to nan and inf, so both must be declared before the world
  // that keeps the handler.
  TestWorld tw([&](TestWorld& t) {
    Probe& p = t.spawn("a", 0, 0, {{"draw", [&](Probe& self) { self.world().draw().text(nan, inf, "t"); }}});
    p.x = nan;
    p.y = -inf;
    p.value = inf;
  });
  tw.start();
  // Written directly, because a script cannot do it: "set money nan" is refused as malformed.
  tw.state.money = nan;
  Outcome r = run(tw, "frames 1\ndump\ntexts\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string dump, texts;
  std::getline(lines, dump);
  std::getline(lines, texts);
  // JSON has no way to write NaN or infinity, so a bare one in the line would already make this
  // parse throw.
  json j = json::parse(dump);
  EXPECT_TRUE(j["globals"]["money"].is_null());
  EXPECT_TRUE(j["entities"][0]["x"].is_null());
  EXPECT_TRUE(j["entities"][0]["y"].is_null());
  EXPECT_TRUE(j["entities"][0]["vars"]["value"].is_null());
  json t = json::parse(texts);
  EXPECT_TRUE(t[0]["x"].is_null());
  EXPECT_TRUE(t[0]["y"].is_null());
}

TEST(Driver, RestartStartsTheWorldAgainBetweenFrames) {
  TestWorld tw(small_world);
  tw.start();
  Outcome r = run(tw, "frames 2\nrestart\nframes 1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(tw.when("a", "game_end"), std::vector<long>{2});
  // The second create carries frame 2, the same as game_end: the restart happens between frames
  // and uses none up.
  EXPECT_EQ(tw.when("a", "create"), (std::vector<long>{0, 2}));
  EXPECT_EQ(tw.world->entities().size(), 1u);
  // The count goes on across the restart, 2 + 1 = 3, instead of beginning again at 0.
  EXPECT_EQ(tw.world->frame_count(), 3);
}

}  // namespace
}  // namespace ic::test
