// The achievement list: its layout, the one-row scroll of its two buttons with their locks
// and bounds, what each entry draws, and the count of a locked entry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ach_world.h"

namespace ic {
namespace {

using test::AchWorld;

// The list on the achievements screen, the camera resting there.
struct ListWorld : AchWorld {
  ListWorld() { look_at(1000, 1800); }
  void expect_rests(int first_row, const std::string& when) {
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(slot(k)->x, 913) << when << ", slot " << k;
      EXPECT_EQ(slot(k)->y, 1552 + (k - 1) * 140) << when << ", slot " << k;
      EXPECT_EQ(row_in(k), first_row + k - 1) << when << ", slot " << k;
    }
  }
};

TEST(AchList, LaysOutSixEntriesOnRowsZeroToFive) {
  ListWorld g;
  EXPECT_EQ(g.count("ach"), 6);
  EXPECT_EQ(g.s().ach_scroll.first_row, 1);
  g.expect_rests(1, "at start");
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(g.slot(k)->frame, 0);
    EXPECT_EQ(g.slot(k)->anim_speed, 0);
  }
  EXPECT_EQ(g.s().ach_scroll.move_by, 7);
}

struct ScrollCase {
  bool later;
  int from;     // the row in slot 1 before the release
  double step;  // each frame's movement
  int lock;     // frames from completion until the button may scroll again
};
constexpr ScrollCase kScrolls[] = {{true, 1, -7, 1}, {false, 2, 7, 10}};

TEST(AchList, OneRowPerReleaseInTwentyFramesThenTheLock) {
  for (const auto& c : kScrolls) {
    ListWorld g;
    AchArrow& arrow = c.later ? g.down() : g.up();
    ArrowSlide& slide = c.later ? g.s().ach_list.scroll.down : g.s().ach_list.scroll.up;
    const std::string way = c.later ? "down" : "up";
    if (!c.later) g.scroll(g.down());
    g.expect_rests(c.from, way + " before");
    g.release_on(arrow);  // frame R
    EXPECT_EQ(g.slot(1)->y, 1552) << way << ": nothing moves in the frame of the release";
    for (int k = 1; k <= 19; ++k) {
      g.frames(1);
      EXPECT_EQ(g.slot(1)->y, 1552 + c.step * k) << way << ", frame R+" << k;
      EXPECT_EQ(slide.moved, 7 * k) << way << ", frame R+" << k;
      EXPECT_EQ(g.row_in(1), c.from) << way << ", frame R+" << k;
    }
    g.frames(1);  // R+20: the 20th movement and the completion
    g.expect_rests(c.later ? c.from + 1 : c.from - 1, way + " at R+20");
    EXPECT_EQ(slide.moved, 0);
    for (int k = 1; k < c.lock; ++k) {
      g.frames(1);
      EXPECT_EQ(slide.ready, 0) << way << ", lock frame " << k;
    }
    g.frames(1);
    EXPECT_EQ(slide.ready, 1) << way << " ready again " << c.lock << " frames after completion";
  }
}

TEST(AchList, TheWindowRunsFromRowsOneToFiveDownToRows28To32) {
  ListWorld g;
  // At the top the up button closes the gate and shows its released look, and nothing moves.
  g.press_on(g.up());
  EXPECT_EQ(g.up().sprite_name(), "spr_up_pressed");
  g.frames(1);
  g.release_on(g.up());
  EXPECT_EQ(g.up().sprite_name(), "spr_up");
  EXPECT_EQ(g.s().limit_clicks, 1);
  g.frames(31);
  g.expect_rests(1, "up at the top");

  for (int n = 1; n <= 27; ++n) g.scroll(g.down());
  g.expect_rests(28, "after 27 scrolls down");
  EXPECT_EQ(g.row_in(5), 32);
  g.scroll(g.down());
  g.expect_rests(28, "down at the bottom");
  EXPECT_EQ(g.down().sprite_name(), "spr_down");

  for (int n = 1; n <= 27; ++n) g.scroll(g.up());
  g.expect_rests(1, "back at the top");
}

TEST(AchList, ReleasesDuringAScrollOrItsLockChangeNothing) {
  ListWorld g;
  g.scroll(g.down());
  // The same button again while its scroll runs: still one row.
  g.release_on(g.down());
  g.frames(9);
  g.release_on(g.down());
  g.frames(30);
  g.expect_rests(3, "a second release during a scroll");
  // The other button while a scroll runs is refused too; the list does not slide back.
  g.release_on(g.down());
  g.frames(9);
  g.release_on(g.up());
  g.frames(40);
  g.expect_rests(4, "the other way during a scroll");
  // During the up button's 10-frame lock a release is dropped, not kept for later.
  g.release_on(g.up());
  g.frames(25);
  g.release_on(g.up());
  g.frames(40);
  g.expect_rests(3, "a release during the lock");
}

TEST(AchList, ARestartDuringAScrollOrItsLockLaysTheListOutAgainReadyToScroll) {
  struct Case {
    bool later;
    int frames;  // after the release: 8 in the slide, 24 in the up button's lock
  } cases[] = {{true, 8}, {false, 8}, {false, 24}};
  for (const auto& c : cases) {
    const std::string when =
        std::string(c.later ? "down" : "up") + ", restarted " + std::to_string(c.frames) + " frames in";
    ListWorld g;
    if (!c.later) g.scroll(g.down());
    g.release_on(c.later ? g.down() : g.up());
    g.frames(c.frames);
    g.world->restart_now();
    g.look_at(1000, 1800);
    g.expect_rests(1, when);
    g.scroll(g.down());
    g.scroll(g.up());
    g.scroll(g.down());
    g.expect_rests(2, when + ", then down, up and down");
  }
}

TEST(AchList, SlotHandlesSetToNonsenseScrollNothing) {
  for (double bad : {1e30, -5.0, std::numeric_limits<double>::quiet_NaN(), 12345.0}) {
    ListWorld g;
    Ach* first = g.slot(1);
    for (const GlobalRef& handle : globals(g.s()))  // as a driver's `set` gives it
      if (handle.name == "ach_but1") handle.set(bad);
    g.scroll(g.down());
    EXPECT_EQ(first->y, 1552) << bad;
    EXPECT_EQ(first->row(), 1) << bad;
  }
}

TEST(AchList, SwipesDoNotScrollTheList) {
  ListWorld g;
  for (double to : {1500.0, 2100.0}) {
    g.press(1000, 1800);
    g.release(1000, to);
    g.frames(40);
    g.expect_rests(1, "after a swipe");
  }
}

struct Drawn {
  std::vector<std::string> sprites, texts;
};
// What the entry at height y drew in the last frame.
Drawn drawn_at(AchWorld& g, double y) {
  Drawn d;
  for (const auto& item : g.world->last_frame().items) {
    if (item.kind != "ach") continue;
    if (const auto* s = std::get_if<DrawSprite>(&item.cmd); s && s->y == y) d.sprites.push_back(s->sprite->name);
    if (const auto* t = std::get_if<DrawText>(&item.cmd); t && std::abs(t->y - y) <= 45) d.texts.push_back(t->text);
  }
  return d;
}

TEST(AchList, AnEntryShowsItsLockAndCountUntilTheFrameOfTheGrant) {
  ListWorld g;
  g.s().session_earning = 42;
  g.frames(1);
  Drawn d = drawn_at(g, 1552);
  EXPECT_EQ(d.sprites, (std::vector<std::string>{"spr_ach_row_locked", "spr_ach_list_lock"}));
  EXPECT_EQ(d.texts, (std::vector<std::string>{"First Money", "Earn 100 Gainz", "Slow but Steady", "Reward: + 1 gain",
                                               "42/100"}));
  g.s().session_earning = 100;
  g.frames(1);
  d = drawn_at(g, 1552);
  EXPECT_EQ(d.sprites, (std::vector<std::string>{"spr_ach_row", "spr_ach_icon_1"})) << "the medal in the grant's frame";
  EXPECT_EQ(d.texts,
            (std::vector<std::string>{"First Money", "Earn 100 Gainz", "Slow but Steady", "Reward: + 1 gain"}));
  EXPECT_TRUE(drawn_at(g, 1412).sprites.empty()) << "row 0 stays out of sight above the window";
  for (int n = 1; n <= 27; ++n) g.scroll(g.down());
  d = drawn_at(g, 2112);
  EXPECT_EQ(d.texts, (std::vector<std::string>{"Everyone's Lifting", "Buy 8K Gym Machines", "", "Reward: + 1 gain"}))
      << "the filler that closes the list shows no count";
  d = drawn_at(g, 1552);
  EXPECT_EQ(d.texts.back(), "0/100") << "row 28 in slot 1";
}

TEST(AchList, ACountIsShortAndItsBarStaysWithinItsEnds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double have, need;
    const char* text;
    double done;
  } cases[] = {{742, 1000, "742/1000", 0.742},
               {120000, 200000, "120K/200K", 0.6},
               {2.57e6, 1e7, "2.5M/10M", 0.257},
               {9999, 10000, "9999/10K", 0.9999},
               {4.5e11, 1e12, "450B/1T", 0.45},
               {nan, 100, "0/100", 0},
               {-5, 10, "0/10", 0},
               {250, 100, "250/100", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ach_progress_text(c.have, c.need, Notation::game), c.text) << c.have;
    EXPECT_NEAR(ach_progress(c.have, c.need), c.done, 1e-12) << c.have;
  }
}

}  // namespace
}  // namespace ic
