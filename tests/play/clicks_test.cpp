// Clicks as a mouse or a touchpad makes them, down and up between two frames, through the
// window's and the page's input to the whole game: each one acts as a finger held a moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game_world.h"
#include "navigation/camera.h"
#include "runtime/pointer_input.h"

namespace ic {
namespace {

using test::GameWorld;

struct Clicking {
  GameWorld g;
  PointerInput in;
  explicit Clicking(bool tutorial_open) {
    if (!tutorial_open) g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) g.world->frame(in.take());
  }
  // `times` clicks on the middle of the first entity of `kind` (the display position is
  // taken once, as a mouse stays put), `apart` frames from one to the next; `double_click`
  // makes each a pair of clicks between the same two frames.
  void click(std::string_view kind, int times, int apart, bool double_click = false) {
    auto found = g.world->all_of(kind);
    ASSERT_FALSE(found.empty()) << kind;
    Rect r;
    ASSERT_TRUE(found.front()->area(r));
    double dx, dy;
    g.world->world_to_display((r.left + r.right) / 2, (r.top + r.bottom) / 2, dx, dy);
    for (int k = 0; k < times; ++k) {
      for (int c = 0; c < (double_click ? 2 : 1); ++c) {
        in.press(dx, dy);
        in.release(dx, dy);
      }
      frames(apart);
    }
  }
};

TEST(Clicks, EachClickBetweenTwoFramesActsOnce) {
  // 200 ms apart, as in the window test: twenty taps earn twenty.
  Clicking taps(false);
  taps.click("tap_gain_invisible", 20, 12);
  EXPECT_EQ(taps.g.s().number_of_taps, 20);

  // Double clicks, both halves between the same two frames: two taps each.
  Clicking doubles(false);
  doubles.click("tap_gain_invisible", 5, 20, true);
  EXPECT_EQ(doubles.g.s().number_of_taps, 10);

  // A game that runs no frame for half a second (a busy machine) while a player clicks ten
  // times a second: each click still counts, once the frames come.
  Clicking stalled(false);
  stalled.click("tap_gain_invisible", 5, 0);
  stalled.frames(40);
  EXPECT_EQ(stalled.g.s().number_of_taps, 5);

  // A button that acts on its release: one click, one move.
  Clicking nav(false);
  double to = nav.g.world->first<Camera>()->xTo;
  nav.click("move_shop", 1, 6);
  EXPECT_EQ(nav.g.world->first<Camera>()->xTo, to + 400);
  nav.frames(80);
  nav.click("back_left", 1, 6);
  EXPECT_EQ(nav.g.world->first<Camera>()->xTo, to);

  // The tutorial's pages each turn on a release: eight clicks, eight pages, and no tap.
  Clicking tutorial(true);
  ASSERT_EQ(tutorial.g.count("tut_01"), 1);
  tutorial.click("tut_01", 8, 12);
  EXPECT_EQ(tutorial.g.count("tut_01"), 0);
  EXPECT_EQ(tutorial.g.s().tutorial, 1);
  EXPECT_EQ(tutorial.g.s().number_of_taps, 0);
}

// One click (down and up between two frames) on a button of every kind, on its own screen:
// each acts as a held finger's tap would.
TEST(Clicks, AClickOnEveryKindOfButtonActs) {
  struct Case {
    const char* name;
    double cx, cy;  // the screen it stands on
    const char* kind;
    std::function<void(GameWorld&)> before;
    std::function<bool(GameWorld&)> acted;
  };
  auto nothing = [](GameWorld&) {};
  // The rows the achievement list's entries show.
  auto ach_rows = [](GameWorld& g) {
    std::vector<double> rows;
    for (const auto& e : g.world->entities()) {
      if (e->kind() != "ach") continue;
      Vars v;
      e->vars(v);
      for (auto& [name, value] : v)
        if (name == "ach_array") rows.push_back(std::get<double>(value));
    }
    return rows;
  };
  std::vector<double> rows_before;
  const Case cases[] = {
      {"navigation", 1000, 1080, "move_stats", nothing,
       [](GameWorld& g) { return g.world->first<Camera>()->yTo == 360; }},
      // The save has no sound key, so the game starts muted: the click turns the sound on.
      {"settings", 1000, 360, "mute", nothing, [](GameWorld& g) { return g.s().is_sound_on == 1; }},
      {"question", 1000, 360, "full_restart", nothing, [](GameWorld& g) { return g.count("reset_card") == 1; }},
      {"shop card", 1400, 1080, "upgrade_mps", [](GameWorld& g) { g.s().money = 1e6; },
       [](GameWorld& g) { return g.s().groceries == 1; }},
      {"fight", 1000, 1080, "move_fight", nothing, [](GameWorld& g) { return g.world->first<Camera>()->xTo == 200; }},
      {"television", 1000, 1080, "TEST_INTERSTITIAL", [](GameWorld& g) { g.frames(400); },
       [](GameWorld& g) { return g.ads.card_shown(); }},
      {"achievements arrow", 1000, 1800, "ach_down", [&](GameWorld& g) { rows_before = ach_rows(g); },
       [&](GameWorld& g) { return ach_rows(g) != rows_before; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clicking k(false);
    k.g.close_tutorial();
    Camera* cam = k.g.world->first<Camera>();
    cam->x = cam->xTo = c.cx;
    cam->y = cam->yTo = c.cy;
    k.frames(2);
    c.before(k.g);
    ASSERT_FALSE(c.acted(k.g));
    k.click(c.kind, 1, 40);
    EXPECT_TRUE(c.acted(k.g));
  }
  // The question's answer, clicked too: the card goes, nothing is reset.
  Clicking k(false);
  Camera* cam = k.g.world->first<Camera>();
  cam->x = cam->xTo = 1000;
  cam->y = cam->yTo = 360;
  k.frames(2);
  k.g.s().money = 50;
  k.click("full_restart", 1, 12);
  k.click("reset_no", 1, 12);
  EXPECT_EQ(k.g.count("reset_card"), 0);
  EXPECT_EQ(k.g.s().money, 50);
}

}  // namespace
}  // namespace ic
