// The achievement popup: its three phases, holding it, and popups that wait their turn so
// that each shows its own achievement.
#include <gtest/gtest.h>

#include "ach_world.h"

namespace ic {
namespace {

using test::AchWorld;

// Grants the rows given in this frame, every other row held; returns with the popups made.
void grant(AchWorld& g, std::initializer_list<int> rows, double session) {
  g.hold_all_but(rows);
  g.s().session_earning = session;
  g.frames(1);
}

// The opacity the popup's banner was last drawn at, or -1 when it was not drawn.
double drawn_alpha(AchWorld& g) {
  for (const auto& item : g.world->last_frame().items)
    if (const auto* s = std::get_if<DrawSprite>(&item.cmd); s && item.kind == "ach_display") return s->alpha;
  return -1;
}

TEST(AchDisplay, AnUntouchedPopupSlidesInStaysAndFadesOut) {
  AchWorld g;
  grant(g, {1}, 100);
  AchDisplay* p = g.popup(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 400);
  EXPECT_EQ(p->y, 720);
  for (int k = 1; k <= 20; ++k) {
    g.frames(1);
    EXPECT_EQ(p->x, 400 + 20 * k) << "slide frame " << k;
  }
  for (int k = 1; k < 350; ++k) {
    g.frames(1);
    ASSERT_EQ(p->x, 800) << "stay frame " << k;
    ASSERT_EQ(p->fading, 0) << "stay frame " << k;
    ASSERT_EQ(drawn_alpha(g), 1);
  }
  for (int k = 1; k <= 24; ++k) {
    g.frames(1);
    EXPECT_EQ(p->fading, 1) << "exit frame " << k;
    EXPECT_EQ(p->x, std::min(800 + 20 * (k - 1), 1200)) << "exit frame " << k;
    EXPECT_NEAR(drawn_alpha(g), 1 - 0.02 * k, 1e-9) << "exit frame " << k;
  }
  EXPECT_NEAR(drawn_alpha(g), 0.52, 1e-9);
  g.frames(1);
  EXPECT_NEAR(drawn_alpha(g), 0.5, 1e-9) << "the last frame drawn";
  EXPECT_EQ(g.popups().size(), 1u);
  g.frames(1);
  EXPECT_TRUE(g.popups().empty()) << "destroyed in the exit's 25th frame";
}

TEST(AchDisplay, HoldingARestingPopupStartsItsExitInTheNextFrame) {
  AchWorld g;
  grant(g, {1}, 100);
  g.frames(100);
  AchDisplay* p = g.popup(0);
  ASSERT_EQ(p->x, 800);
  g.hold(1000, 780);
  EXPECT_EQ(p->fading, 0);
  EXPECT_EQ(g.s().limit_clicks, 1) << "the hold went through the gate";
  g.frames(1);
  EXPECT_EQ(p->fading, 1);
  g.frames(24);
  EXPECT_EQ(g.popups().size(), 1u);
  g.frames(1);
  EXPECT_TRUE(g.popups().empty());
}

TEST(AchDisplay, APopupHeldWhileSlidingInFinishesItsSlideAndFadesWhereItRests) {
  AchWorld g;
  grant(g, {1}, 100);
  g.frames(5);
  AchDisplay* p = g.popup(0);
  ASSERT_EQ(p->x, 500);
  g.hold(880, 780);  // over the banner's right end, on the main screen; its exit begins next frame
  for (int k = 1; k <= 25; ++k) {
    g.frames(1);
    EXPECT_EQ(p->fading, 1);
    EXPECT_EQ(p->x, std::min(500 + 20 * (k + 1), 800)) << "frame " << k << " after the hold";
  }
  g.frames(1);
  EXPECT_TRUE(g.popups().empty()) << "destroyed 25 frames after its exit began";
}

TEST(AchDisplay, PopupsOfOneFrameQueueAndEachShowsItsOwnRow) {
  AchWorld g;
  grant(g, {1, 2}, 5000);
  ASSERT_EQ(g.popups().size(), 2u);
  AchDisplay* first = g.popup(0);
  AchDisplay* second = g.popup(1);
  EXPECT_EQ(first->row(), 1);
  EXPECT_EQ(second->row(), 2);
  EXPECT_EQ(g.s().AchGotten, 2);
  EXPECT_TRUE(second->waiting());
  EXPECT_FALSE(second->visible);

  g.frames(100);
  EXPECT_EQ(g.texts_of("ach_display"), (std::vector<std::string>{"First Money", "+ 1 gain", "Earn 100 Gainz"}));
  EXPECT_EQ(second->x, 400) << "the second waits where it was made";
  // A waiting popup takes no hold, even where it waits.
  second->on_held();
  EXPECT_EQ(second->timer(1), -1);
  EXPECT_EQ(g.s().limit_clicks, 0);

  g.frames(270);  // the first's stay ends: it leaves as the second comes in
  EXPECT_EQ(first->fading, 1);
  EXPECT_FALSE(second->waiting());
  g.frames(1);
  EXPECT_EQ(first->x, 820);
  EXPECT_EQ(second->x, 420);
  g.frames(19);
  EXPECT_EQ(first->x, 1200);
  EXPECT_EQ(second->x, 800);
  g.frames(5);
  ASSERT_EQ(g.popups().size(), 1u);
  EXPECT_EQ(g.texts_of("ach_display"), (std::vector<std::string>{"Money, money!", "+ 360 Gainz", "Earn 5000 Gainz"}));
}

TEST(AchDisplay, AGrantWhileAPopupRestsLeavesItsTextsAlone) {
  AchWorld g;
  grant(g, {1, 2}, 100);
  g.frames(100);
  g.s().session_earning = 5000;
  g.frames(1);
  EXPECT_EQ(g.s().AchGotten, 2);
  EXPECT_EQ(g.texts_of("ach_display"), (std::vector<std::string>{"First Money", "+ 1 gain", "Earn 100 Gainz"}));
}

}  // namespace
}  // namespace ic
