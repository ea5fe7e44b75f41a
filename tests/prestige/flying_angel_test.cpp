// The bonus angels: the controller's spawn draws, the flight along the stored paths and the
// removal past the line, the colours, the catch through the input gate and its floating text.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/palette.h"
#include "game_world.h"
#include "prestige/flying_angel.h"

namespace ic {
namespace {

// The game started from a save that has seen the tutorial, so nothing covers the main screen,
// and holds every money achievement, so no reward joins the payouts.
struct AngelWorld : test::GameWorld {
  // The save must be in place before start reads it. The seed fixes the random draws, so a given
  // seed repeats the same spawn.
  explicit AngelWorld(std::uint64_t seed = 1) : GameWorld({1080, 1920, 6}, 1000, seed) {
    saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    for (int r = 1; r <= 9; ++r) saves.files["Save.sav"] += "ach_money_" + std::to_string(r) + "=1\n";
    start();
  }
  // Gives null when the world holds none of the kind, which the tests use to check that something
  // is absent.
  Entity* first(std::string_view kind) {
    auto all = world->all_of(kind);
    return all.empty() ? nullptr : all.front();
  }
  // The controller's angel timer fires in the next frame.
  void spawn_next_frame() { first("biceps")->set_timer(1, 1); }
  void press_on(const Entity& e) {
    Rect r;
    // A fatal assertion in a helper leaves only the helper, so the calling test goes on without
    // the press and its own checks fail as well.
    ASSERT_TRUE(e.area(r));
    press((r.left + r.right) / 2, (r.top + r.bottom) / 2, true);
  }
};

// Each seed gives one draw, so about 100 of the 300 fall to each outcome. The bounds of 70 and 130
// allow for chance, and as the seeds are fixed the counts are the same on each run.
TEST(FlyingAngel, SpawnsComeOutNearOneThirdEachAtTheScreenEdges) {
  int none = 0, left = 0, right = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    AngelWorld g(seed);
    g.spawn_next_frame();
    g.frames(1);
    EXPECT_EQ(g.first("biceps")->timer(1), 5000) << "the timer arms itself again";
    Entity* a = g.first("angel");
    Entity* b = g.first("angel_right");
    // One firing brings at most one angel; the two kinds never appear together.
    ASSERT_FALSE(a && b) << "seed " << seed;
    if (!a && !b) ++none;
    for (Entity* e : {a, b}) {
      if (!e) continue;
      (e == a ? left : right)++;
      // The path moved it 2 px in its first frame; it started at its edge, y from 800 to 1200.
      EXPECT_NEAR(e->x, e == a ? 800 : 1200, 2) << "seed " << seed;
      EXPECT_GE(e->y, 798) << "seed " << seed;
      EXPECT_LE(e->y, 1200) << "seed " << seed;
    }
  }
  for (int n : {none, left, right}) {
    EXPECT_GT(n, 70) << none << " none, " << left << " left, " << right << " right";
    EXPECT_LT(n, 130) << none << " none, " << left << " left, " << right << " right";
  }
}

// The kind named angel starts at 800, flies right and is mirrored; angel_right starts at 1200 and
// flies left.
TEST(FlyingAngel, FliesItsPathAtTwoPixelsAFrameAndLeavesPastItsLine) {
  struct Case {
    const char* kind;
    double start_x;
    double xscale;
    int direction;  // +1 right, -1 left
  } cases[] = {{"angel", 800, -1, 1}, {"angel_right", 1200, 1, -1}};
  for (const Case& c : cases) {
    AngelWorld g;
    Entity* a = g.world->create_kind(c.kind, c.start_x, 1000);
    ASSERT_NE(a, nullptr) << c.kind;
    EXPECT_EQ(a->xscale, c.xscale) << c.kind;
    EXPECT_EQ(a->anim_speed, 0.5) << c.kind;
    const int id = a->id();
    double px = a->x, py = a->y, min_y = a->y, max_y = a->y;
    int frames = 0;
    // The entity is looked up by id each time because its pointer is no longer valid once it is
    // removed. The flight covers 400 pixels at 2 a frame, a little over 200 frames, so 1000 only
    // stops a flight that never ends.
    while (g.world->find(id) && frames < 1000) {
      g.frames(1);
      ++frames;
      Entity* e = g.world->find(id);
      if (!e) break;
      const double step = std::hypot(e->x - px, e->y - py);
      ASSERT_LE(step, 2 + 1e-9) << c.kind << " frame " << frames;
      // The 2 pixels are measured along the path. On a bend the straight distance between two
      // positions is slightly shorter, hence the lower limit of 1.9.
      ASSERT_GE(step, 1.9) << c.kind << " frame " << frames;
      ASSERT_GT((e->x - px) * c.direction, 0) << c.kind << " keeps its heading";
      // Still here: it has not crossed its line before this frame's step.
      min_y = std::min(min_y, e->y);
      max_y = std::max(max_y, e->y);
      px = e->x;
      py = e->y;
    }
    EXPECT_LT(frames, 1000) << c.kind << " never left";
    // px is the last position seen, already past the line, because removal comes one frame after
    // the crossing. An angel stepping from 1199.5 to 1201.5 is still there with 1.5 crossed, and
    // is gone in the next frame.
    const double crossed = c.direction > 0 ? px - 1200 : 800 - px;
    // Flying right, resting exactly on 1200 already counts as across; flying left, it must be
    // strictly below 800.
    EXPECT_GE(crossed, c.direction > 0 ? 0 : 1e-9) << c.kind << " left before its line";
    EXPECT_LT(crossed, 2 + 1e-9) << c.kind << " went on past its line";
    EXPECT_GT(max_y - min_y, 40) << c.kind << " swoops, a thumb can follow it";
  }
}

// An unknown colour such as 9 falls back to white, whereas biceps_sprite gives null for one.
TEST(FlyingAngel, ItsColourFollowsTheBiceps) {
  const std::pair<double, const char*> cases[] = {
      {1, "spr_angel_white"}, {2, "spr_angel_black"}, {3, "spr_angel_yellow"}, {9, "spr_angel_white"}};
  for (auto [colour, sprite] : cases) {
    AngelWorld g;
    g.s().biceps_color = colour;
    for (const char* kind : {"angel", "angel_right"})
      EXPECT_EQ(g.world->create_kind(kind, 1000, 1000)->sprite_name(), sprite) << kind << " colour " << colour;
  }
}

// The worth is 20000 / 20 = 1000, set at creation. Raising the session to 40000 afterwards leaves
// it alone, so the catch adds 1000 to the balance, the lifetime and the session earnings alike.
TEST(FlyingAngel, ACatchPaysATwentiethOfTheSessionAndShowsIt) {
  AngelWorld g;
  g.frames(3);
  g.s().session_earning = 20000;
  g.s().money = 50;
  g.s().lifetime_earning = 30000;
  Entity* a = g.world->create_kind("angel_right", 1200, 1000);
  const int id = a->id();
  EXPECT_EQ(g.s().angel_worth, 1000);
  g.s().session_earning = 40000;  // the worth was fixed when the angel appeared
  g.press_on(*a);
  EXPECT_EQ(g.s().money, 1050);
  EXPECT_EQ(g.s().lifetime_earning, 31000);
  EXPECT_EQ(g.s().session_earning, 41000);
  EXPECT_EQ(g.s().limit_clicks, 1);
  EXPECT_EQ(g.world->find(id), nullptr);
  Entity* text = g.first("gain_text_2");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->timer(0), 60);
  EXPECT_EQ(text->speed, 3);
  EXPECT_EQ(std::fmod(text->direction, 45), 0);
  bool shown = false;
  for (const auto& item : g.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "gain_text_2" && t->color == kNeon)
      shown = t->text == "+ 1K" && t->font == Font::font2;
  EXPECT_TRUE(shown);
  // A new angel's worth is what the text shows from then on.
  g.s().session_earning = 50;
  g.world->create_kind("angel", 800, 900);
  g.frames(1);
  shown = false;
  for (const auto& item : g.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "gain_text_2" && t->color == kNeon)
      shown = t->text == "+ 2.50";
  EXPECT_TRUE(shown);
  // One frame has passed since the catch, so 58 more leave the 60-frame timer at 1 and the next
  // frame removes the text.
  g.frames(58);
  EXPECT_NE(g.first("gain_text_2"), nullptr) << "59 frames after the catch";
  g.frames(1);
  EXPECT_EQ(g.first("gain_text_2"), nullptr) << "gone after 60 frames";
}

TEST(FlyingAngel, APressWhileTheGateIsClosedMisses) {
  AngelWorld g;
  g.s().session_earning = 20000;
  Entity* a = g.world->create_kind("angel", 800, 1000);
  const int id = a->id();
  const double money = g.s().money;
  // Closes the gate by hand, as a press in the frame before would have done.
  g.s().limit_clicks = 1;
  g.press_on(*a);
  EXPECT_EQ(g.s().money, money);
  EXPECT_NE(g.world->find(id), nullptr) << "the angel flies on";
  EXPECT_EQ(g.first("gain_text_2"), nullptr);
}

TEST(FlyingAngel, ACatchOverTheTapAreaIsTheOnlyActionOfThePress) {
  AngelWorld g;
  g.s().session_earning = 2000;
  Entity* tap = g.first("tap_gain_invisible");
  // The angel is placed right on the tap area, so the press hits both and only the angel may
  // answer: 2000 / 20 = 100.
  Entity* a = g.world->create_kind("angel", tap->x, tap->y);
  g.press_on(*a);
  EXPECT_EQ(g.s().money, 100) << "the angel's worth, no tap";
  EXPECT_EQ(g.s().number_of_taps, 0);
}

// Whole amounts have no decimals and others have two. T is the largest unit, so 4.5e15 is written
// as 4500T and not with a further letter.
TEST(FlyingAngel, TheFloatingTextWritesTheWorthWithItsUnit) {
  const std::pair<double, const char*> cases[] = {{0, "+ 0"},           {999.5, "+ 999.50"}, {1000, "+ 1K"},
                                                  {2500000, "+ 2.50M"}, {3.2e9, "+ 3.20B"},  {1e12, "+ 1T"},
                                                  {4.5e15, "+ 4500T"},  {12.25, "+ 12.25"}};
  for (auto [v, text] : cases) EXPECT_EQ(angel_gain_text(v, Notation::game), text) << v;
}

}  // namespace
}  // namespace ic
