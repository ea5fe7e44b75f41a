// The navigation of the whole game through the driver: the main screen's four buttons, the
// glide that follows, the gate that drops a too-quick release, the screen-move keys, and a
// long random walk over every navigation button that never leaves the screens in use.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "game_world.h"
#include "navigation/screens.h"
#include "runtime/headless/driver.h"

namespace ic {
namespace {

using json = nlohmann::json;

using test::GameRun;

const json* entity(const json& dump, const std::string& kind) {
  for (const json& e : dump["entities"])
    if (e["kind"] == kind) return &e;
  return nullptr;
}

double camera_gap(const json& dump) {
  const json& c = dump["camera"];
  return std::hypot(c["xTo"].get<double>() - c["x"].get<double>(), c["yTo"].get<double>() - c["y"].get<double>());
}

TEST(NavDriver, TheMainScreenButtonsLeadToTheirNeighbours) {
  struct Case {
    const char* kind;
    double x, y;
    int frames;  // of the glide, the release frame included, to come within a pixel
  } cases[] = {{"move_gym", 600, 1080, 57},
               {"move_shop", 1400, 1080, 57},
               {"move_stats", 1000, 360, 63},
               {"move_ach", 1000, 1800, 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameRun r;
    std::string k = c.kind;
    auto dumps = r.script("press-on " + k + "\nframes 2\ndump\nset shake 2\nrelease-on " + k +
                          "\nframes 1\ndump\nframes " + std::to_string(c.frames - 2) + "\ndump\nframes 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE((*entity(dumps[0], k))["sprite"].get<std::string>().ends_with("_pressed"));
    const json& after = dumps[1];
    EXPECT_EQ(after["camera"]["xTo"], c.x);
    EXPECT_EQ(after["camera"]["yTo"], c.y);
    EXPECT_EQ(after["globals"]["shake"], 0);
    ASSERT_EQ(after["sounds"].size(), 1u);
    EXPECT_EQ(after["sounds"][0]["sound"], "snd_move");
    EXPECT_EQ(after["sounds"][0]["priority"], 2);
    EXPECT_FALSE((*entity(after, k))["sprite"].get<std::string>().ends_with("_pressed"));
    EXPECT_GT(camera_gap(dumps[2]), 1);
    EXPECT_LT(camera_gap(dumps[3]), 1);
  }
}

TEST(NavDriver, AReleaseRightAfterItsPressDoesNothing) {
  GameRun r;
  auto dumps = r.script("press-on move_shop\nframes 1\nrelease-on move_shop\nframes 1\ndump\n");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["camera"]["xTo"], 1000);
  EXPECT_EQ(dumps[0]["camera"]["yTo"], 1080);
  for (const json& s : dumps[0]["sounds"]) EXPECT_NE(s["sound"], "snd_move");
  EXPECT_EQ((*entity(dumps[0], "move_shop"))["sprite"], "spr_ui_shop_pressed");
}

TEST(NavDriver, TheViewFitsTheDisplay) {
  struct Case {
    int w, h;
    double view_w;
  } cases[] = {{1080, 1920, 405}, {1080, 2340, 332}, {1536, 2048, 540}};
  for (const Case& c : cases) {
    test::GameWorld g(Display{c.w, c.h, 6});
    g.start();
    std::istringstream in("dump\n");
    std::ostringstream out, err;
    Driver(*g.world, g.clock_, out, err, {}, &g.game).run(in);
    json d = json::parse(out.str());
    EXPECT_EQ(d["view"]["w"], c.view_w);
    EXPECT_EQ(d["view"]["h"], 720);
    EXPECT_EQ(d["camera"]["x"], 1000);
    EXPECT_EQ(d["camera"]["y"], 1080);
  }
}

TEST(NavDriver, KeysMoveLikeStrokesAndAnUnknownKeyIsRefused) {
  GameRun r;
  auto dumps = r.script(
      "key right\nframes 1\ndump\nframes 120\nkey right\nframes 1\nframes 120\nkey right\nframes 1\n"
      "dump\nkey up\nframes 1\ndump\nkey sideways\ndump\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("line 14"), std::string::npos) << r.errors;
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["camera"]["xTo"], 1400);
  EXPECT_EQ(dumps[1]["camera"]["xTo"], 1800);  // no screen right of the equipment shop
  EXPECT_EQ(dumps[2]["camera"]["xTo"], 1800);  // up on a shop is a scroll, not a move
  EXPECT_EQ(dumps[2]["camera"]["yTo"], 1080);
}

TEST(NavDriver, SwipeControlShowsItsValues) {
  GameRun r;
  auto dumps = r.script("dump\n");
  const json* s = entity(dumps.at(0), "swipe_control");
  ASSERT_TRUE(s);
  for (const char* v : {"Swipe", "MouseXStart", "MouseYStart", "MouseX", "MouseY", "SwipeTime", "PD", "SwipeSpeed"})
    EXPECT_EQ((*s)["vars"][v], 0) << v;
  EXPECT_EQ((*s)["vars"]["MouseMove"], 180);
  EXPECT_EQ((*s)["vars"]["Speed"], 6);
}

// Presses and releases on every navigation button there is, strokes and keys, at random
// moments: wherever the player goes, the camera target is a screen in use.
TEST(NavDriver, ARandomWalkNeverLeavesTheScreensInUse) {
  GameRun r;
  std::mt19937 rng(11);
  auto pick = [&](size_t k) { return rng() % k; };
  const char* buttons[] = {"move_gym",  "move_shop",  "move_stats", "move_ach",  "move_right",
                           "back_left", "back_right", "back_up",    "back_down", "move_mps"};
  const char* keys[] = {"left", "right", "up", "down"};
  std::ostringstream script;
  for (int step = 0; step < 600; ++step) {
    switch (pick(4)) {
      case 0: {
        const char* b = buttons[pick(std::size(buttons))];
        script << "press-on " << b << "\nframes " << 1 + pick(3) << "\nrelease-on " << b << "\n";
        break;
      }
      case 1: script << "key " << keys[pick(4)] << "\n"; break;
      case 2: {
        double dx = pick(2) ? 220.0 : -220.0, dy = 0;
        if (pick(2)) std::swap(dx, dy);
        script << "press 1000 1080\nframes 1\nmove " << 1000 + dx << " " << 1080 + dy << "\nframes 1\nrelease "
               << 1000 + dx << " " << 1080 + dy << "\n";
        break;
      }
      default: break;
    }
    script << "frames " << pick(60) << "\ndump\n";
  }
  auto dumps = r.script(script.str());
  ASSERT_EQ(r.status, 0) << r.errors;
  std::set<std::string> seen;
  for (const json& d : dumps) {
    double x = d["camera"]["xTo"], y = d["camera"]["yTo"];
    const Screen* s = screen_at(x, y);
    ASSERT_TRUE(s) << "frame " << d["frame"] << ": target " << x << "," << y;
    seen.insert(std::string(s->name));
  }
  EXPECT_GE(seen.size(), 6u);  // the walk went about, not just stood still
}

}  // namespace
}  // namespace ic
