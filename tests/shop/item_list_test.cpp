// The three shop lists: how they are built, the 19-frame slide and its completion, the
// bounds, the refusals while a slide runs, and swipes that scroll as the arrows do.
#include <gtest/gtest.h>

#include "shop_world.h"

namespace ic {
namespace {

using test::ShopWorld;
constexpr auto kLater = ScrollDirection::later_rows;
constexpr auto kEarlier = ScrollDirection::earlier_rows;

struct ListCase {
  ShopList list;
  double cx;        // the container's x; the first slot is at y 850
  int scrolls;      // toward later rows until the last row shows in slot 5
  double screen_x;  // the screen's centre
};
constexpr ListCase kCases[] = {
    {ShopList::equipment, 1774, 5, 1800}, {ShopList::grocery, 1374, 5, 1400}, {ShopList::gym, 574, 3, 600}};

// Opens the gym so its list is in view and may scroll.
void ready(ShopWorld& g, ShopList l) {
  if (l == ShopList::gym) g.unlock_gym();
}

void expect_rests(ShopWorld& g, ShopList l, int first_row, const char* when) {
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(g.slot(l, k)->y, 850 + (k - 1) * 133) << when << ", slot " << k;
    EXPECT_EQ(g.row(l, k), first_row + k - 1) << when << ", slot " << k;
  }
}

TEST(ItemList, BuildsSixButtonsInTheirSlotsWithRowsZeroToFive) {
  for (const auto& c : kCases) {
    ShopWorld g;
    const ListTraits& traits = list_traits(c.list);
    ASSERT_EQ(g.count(traits.item), 6) << traits.item;
    for (int k = 0; k < 6; ++k) {
      ListItem* item = g.slot(c.list, k);
      ASSERT_NE(item, nullptr) << traits.container << " slot " << k;
      EXPECT_EQ(item->kind(), traits.item);
      EXPECT_EQ(item->x, c.cx);
      EXPECT_EQ(item->frame, 0);
      EXPECT_EQ(item->anim_speed, 0);
    }
    if (c.list != ShopList::gym) expect_rests(g, c.list, 1, "at start");
    EXPECT_EQ(g.s().shop_scroll.spacing, 133);
    EXPECT_EQ(g.s().shop_scroll.y_difference, 133);
    EXPECT_EQ(g.s().shop_scroll.move_by, 7);
  }
}

// A request in frame R: the slide runs in frames R+1 to R+19, whose step completes it; the
// down arrow is ready again in frame R+20, the up arrow in R+29.
TEST(ItemList, ASlideTakesNineteenFramesAndCompletesInItsLastFrame) {
  for (auto way : {kLater, kEarlier}) {
    ShopWorld g;
    const ShopList l = ShopList::grocery;
    auto a = [&](ShopWorld& w) -> ArrowSlide& { return arrow_slide(w.s(), list_traits(l), way); };
    if (way == kEarlier) g.scroll(l, kLater);
    int first = way == kLater ? 1 : 2;
    const double step = way == kLater ? -7 : 7;
    g.press_on(*g.arrow(l, way));
    g.frames(1);
    g.release_on(*g.arrow(l, way));  // frame R
    EXPECT_EQ(g.slot(l, 1)->y, 850) << "nothing moves in the frame of the request";
    for (int k = 1; k <= 18; ++k) {
      g.frames(1);
      EXPECT_EQ(g.slot(l, 1)->y, 850 + step * k) << "frame R+" << k;
      EXPECT_EQ(a(g).moved, 7 * k) << "frame R+" << k;
      EXPECT_EQ(g.row(l, 1), first);
    }
    g.frames(1);  // R+19: the 19th movement and the completion
    expect_rests(g, l, way == kLater ? 2 : 1, "at R+19");
    EXPECT_EQ(a(g).moved, 0);
    EXPECT_EQ(a(g).ready, 0);
    int back = way == kLater ? 20 : 29;
    g.frames(back - 20);
    EXPECT_EQ(a(g).ready, 0) << "cooling until R+" << back;
    g.frames(1);
    EXPECT_EQ(a(g).ready, 1) << "ready again at R+" << back;
    g.frames(5);
    expect_rests(g, l, way == kLater ? 2 : 1, "after the chain ended");
  }
}

TEST(ItemList, FiveScrollsShowTheLastRowsAndTheGymStopsAfterThree) {
  for (const auto& c : kCases) {
    ShopWorld g;
    ready(g, c.list);
    const ListTraits& traits = list_traits(c.list);
    expect_rests(g, c.list, 1, traits.container);
    // At the top the up arrow changes its look and closes the gate, and nothing moves.
    Entity* up = g.arrow(c.list, kEarlier);
    g.press_on(*up);
    EXPECT_EQ(up->sprite_name(), "spr_up_pressed");
    g.frames(1);
    g.release_on(*up);
    EXPECT_EQ(up->sprite_name(), "spr_up");
    EXPECT_EQ(g.s().limit_clicks, 1);
    EXPECT_EQ(up->timer(0), -1) << "refused: no slide asked for";
    g.frames(30);
    expect_rests(g, c.list, 1, "after the refused up");
    for (int n = 1; n <= c.scrolls; ++n) {
      g.scroll(c.list, kLater);
      expect_rests(g, c.list, 1 + n, traits.container);
    }
    EXPECT_EQ(g.row(c.list, 5), traits.last_row);
    EXPECT_FALSE(scroll_request(*g.world, c.list, kLater)) << traits.container << ": one more is refused";
    g.scroll(c.list, kLater);
    expect_rests(g, c.list, 1 + c.scrolls, "after the refused down");
    for (int n = c.scrolls; n >= 1; --n) g.scroll(c.list, kEarlier);
    expect_rests(g, c.list, 1, "all the way back");
  }
}

TEST(ItemList, RequestsWhileASlideRunsNeverLeaveTheListBetweenSlots) {
  const ShopList l = ShopList::equipment;
  {  // the same way again: one row only
    ShopWorld g;
    ASSERT_TRUE(scroll_request(*g.world, l, kLater));
    g.frames(5);
    EXPECT_TRUE(scroll_request(*g.world, l, kLater)) << "granted, and it adds nothing";
    g.frames(40);
    expect_rests(g, l, 2, "same way twice");
  }
  {  // the other way, asked for in the frame of the first request or during the slide: refused
    for (int wait : {0, 1, 10, 18}) {
      ShopWorld g;
      g.scroll(l, kLater);
      ASSERT_TRUE(scroll_request(*g.world, l, kLater));
      g.frames(wait);
      EXPECT_FALSE(scroll_request(*g.world, l, kEarlier)) << "after " << wait << " frames";
      g.frames(40);
      expect_rests(g, l, 3, "the other way refused");
    }
  }
  {  // once the list rests (the down arrow cooling for its one frame), the other way is taken
    ShopWorld g;
    g.scroll(l, kLater);
    ASSERT_TRUE(scroll_request(*g.world, l, kLater));
    g.frames(19);
    EXPECT_TRUE(scroll_request(*g.world, l, kEarlier));
    g.frames(40);
    expect_rests(g, l, 2, "back after the rest");
  }
  {  // the up arrow's ten cooling frames swallow a request; the down arrow's one does not
    ShopWorld g;
    g.scroll(l, kLater);
    g.scroll(l, kLater);
    ASSERT_TRUE(scroll_request(*g.world, l, kEarlier));  // frame R
    g.frames(19 + 5);
    scroll_request(*g.world, l, kEarlier);  // lost in the cooling
    g.frames(40);
    expect_rests(g, l, 2, "cooling request lost");
    ASSERT_TRUE(scroll_request(*g.world, l, kLater));  // frame R
    g.frames(20);                                      // in R+20 the flag is back
    ASSERT_TRUE(scroll_request(*g.world, l, kLater));
    g.frames(1);
    EXPECT_EQ(g.s().equipment_list.scroll.down.moved, 7) << "the next step starts in R+21";
    g.frames(40);
    expect_rests(g, l, 4, "down again from the frame after completion");
  }
}

TEST(ItemList, ARestartDuringASlideOrItsLockLaysTheListOutAgainReadyToScroll) {
  struct Case {
    ScrollDirection way;
    int frames;  // after the request: 8 in the slide, 24 in the up arrow's lock
  } cases[] = {{kLater, 8}, {kEarlier, 8}, {kEarlier, 24}};
  for (const auto& c : cases) {
    const std::string when =
        std::string(c.way == kLater ? "down" : "up") + ", restarted " + std::to_string(c.frames) + " frames in";
    ShopWorld g;
    const ShopList l = ShopList::equipment;
    if (c.way == kEarlier) g.scroll(l, kLater);
    ASSERT_TRUE(scroll_request(*g.world, l, c.way)) << when;
    g.frames(c.frames);
    g.world->restart_now();
    expect_rests(g, l, 1, when.c_str());
    g.scroll(l, kLater);
    g.scroll(l, kEarlier);
    g.scroll(l, kLater);
    expect_rests(g, l, 2, (when + ", then down, up and down").c_str());
  }
}

TEST(ItemList, APressedCardShowsFrameZeroFromTheFirstMovement) {
  ShopWorld g;
  ListItem* card = g.slot(ShopList::equipment, 3);
  g.press_on(*card);
  EXPECT_EQ(card->frame, 1);
  g.frames(2);
  ASSERT_TRUE(scroll_request(*g.world, ShopList::equipment, kLater));
  g.frames(1);
  EXPECT_EQ(card->frame, 0);
}

TEST(ItemList, TheGymListSleepsWhileItsMachinesAreSlidAway) {
  ShopWorld g;  // gym locked: the machines slide away at start
  g.frames(40);
  ASSERT_EQ(g.s().overview_on, 1);
  for (auto way : {kLater, kEarlier}) {
    Entity* arrow = g.arrow(ShopList::gym, way);
    std::string look(arrow->sprite_name());
    g.press_on(*arrow);
    g.frames(1);
    g.release_on(*arrow);
    EXPECT_EQ(arrow->sprite_name(), look) << "no look change";
    EXPECT_EQ(g.s().limit_clicks, 0) << "the gate stays open";
    g.frames(2);
  }
  EXPECT_FALSE(scroll_request(*g.world, ShopList::gym, kLater));
  g.look_at(600, 1080);
  g.stroke(570, 1300, 1000);
  g.frames(30);
  EXPECT_EQ(g.row(ShopList::gym, 1), 1) << "swipes do nothing either";
}

// The same list state, frame by frame, whether the arrow or a swipe asked.
TEST(ItemList, SwipesScrollExactlyLikeTheArrows) {
  for (const auto& c : kCases) {
    for (auto way : {kLater, kEarlier}) {
      ShopWorld by_arrow, by_swipe;
      for (ShopWorld* g : {&by_arrow, &by_swipe}) {
        ready(*g, c.list);
        if (way == kEarlier) g->scroll(c.list, kLater);
        g->look_at(c.screen_x, 1080);
      }
      by_arrow.press_on(*by_arrow.arrow(c.list, way));
      by_arrow.frames(1);
      by_arrow.release_on(*by_arrow.arrow(c.list, way));
      by_swipe.frames(1);
      double from = way == kLater ? 1300 : 1000, to = way == kLater ? 1000 : 1300;
      by_swipe.stroke(c.cx, from, to);
      ASSERT_EQ(by_arrow.world->frame_count(), by_swipe.world->frame_count());
      auto a = [&](ShopWorld& w) -> ArrowSlide& { return arrow_slide(w.s(), list_traits(c.list), way); };
      for (int f = 0; f < 40; ++f) {
        for (int k = 0; k < 6; ++k) {
          ASSERT_EQ(by_arrow.slot(c.list, k)->y, by_swipe.slot(c.list, k)->y)
              << list_traits(c.list).container << " f" << f;
          ASSERT_EQ(by_arrow.row(c.list, k), by_swipe.row(c.list, k));
        }
        ASSERT_EQ(a(by_arrow).moved, a(by_swipe).moved);
        ASSERT_EQ(a(by_arrow).ready, a(by_swipe).ready);
        by_arrow.frames(1);
        by_swipe.frames(1);
      }
      expect_rests(by_swipe, c.list, way == kLater ? 2 : 1, "after the swipe");
    }
  }
}

}  // namespace
}  // namespace ic
