// The gym screen: locked at a fresh start, the gym purchase, the overview slide with its
// 36-frame timing and its refusals, and the decorations that machine purchases place.
#include <gtest/gtest.h>

#include "shop_world.h"

namespace ic {
namespace {

using test::ShopWorld;
constexpr ShopList kGym = ShopList::gym;

// The six machine buttons stand `offset` below their slots.
void expect_offset(ShopWorld& g, double offset, const char* when) {
  for (int k = 0; k < 6; ++k) EXPECT_EQ(g.slot(kGym, k)->y, 850 + (k - 1) * 133 + offset) << when << ", slot " << k;
}

TEST(Gym, AFreshStartLocksTheGymAndSlidesTheMachinesAway) {
  ShopWorld g;
  EXPECT_EQ(g.s().gym_unlocked, 0);
  Entity* sign = g.first("buy_gym");
  Entity* veil = g.first("gym_blur");
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(veil, nullptr);
  EXPECT_EQ(sign->x, 600);
  EXPECT_EQ(sign->y, 1080);
  EXPECT_EQ(veil->x, 600);
  EXPECT_EQ(veil->y, 1080);
  EXPECT_LT(sign->depth, veil->depth) << "the sign lies over the veil";
  EXPECT_EQ(g.s().overview_on, 0);
  g.frames(1);
  EXPECT_EQ(g.s().overview_on, 1) << "from the first movement";
  expect_offset(g, 20, "frame 1");
  g.frames(35);
  expect_offset(g, 720, "frame 36");
  EXPECT_EQ(g.s().overview_slide.moved, 0);
  EXPECT_EQ(g.s().overview_slide.ready, 0);
  g.frames(1);
  EXPECT_EQ(g.s().overview_slide.ready, 1);
  g.frames(20);
  expect_offset(g, 720, "at rest");
  // Drawn: the sign's price, in font2, black.
  bool price_drawn = false;
  for (const auto& item : g.world->last_frame().items)
    if (auto* t = std::get_if<DrawText>(&item.cmd); t && item.kind == "buy_gym")
      price_drawn = t->text == "15000" && t->x == 590 && t->y == 1102 && t->font == Font::font2 && t->color == kBlack;
  EXPECT_TRUE(price_drawn);
}

TEST(Gym, TheGymCostsFifteenThousandAndBringsTheMachinesBack) {
  ShopWorld g;
  g.frames(40);
  Entity* sign = g.first("buy_gym");
  const int writes = g.saves.writes_to["Save.sav"];
  g.s().money = 14999;
  g.press_on(*sign);
  EXPECT_EQ(sign->sprite_name(), "spr_buy_gym_pressed");
  g.frames(1);
  g.release_on(*sign);
  EXPECT_EQ(sign->sprite_name(), "spr_buy_gym");
  EXPECT_EQ(g.s().limit_clicks, 1);
  EXPECT_EQ(g.s().money, 14999);
  EXPECT_EQ(g.s().gym_unlocked, 0);
  EXPECT_EQ(g.count("buy_gym"), 1);
  g.frames(2);

  g.s().money = 15000;
  g.audio.plays.clear();
  g.press_on(*sign);
  g.frames(1);
  g.release_on(*sign);  // frame R
  EXPECT_EQ(g.s().money, 0);
  EXPECT_EQ(g.s().gym_unlocked, 1);
  ASSERT_EQ(g.audio.plays.size(), 2u);
  EXPECT_EQ(g.audio.plays[0].sound, Sound::snd_buy);
  EXPECT_EQ(g.audio.plays[1].sound, Sound::snd_gym) << "and the gym's own boom";
  EXPECT_EQ(g.count("buy_gym"), 0);
  EXPECT_EQ(g.count("gym_blur"), 0);
  EXPECT_EQ(g.saves.writes_to["Save.sav"], writes) << "the gym purchase does not save";
  g.frames(1);
  EXPECT_EQ(g.s().overview_on, 0) << "from the first movement in";
  expect_offset(g, 700, "R+1");
  g.frames(35);
  expect_offset(g, 0, "R+36");
  g.frames(30);
  expect_offset(g, 0, "at rest");
}

TEST(Gym, TheOverviewButtonWhileLockedOnlyChangesItsLook) {
  ShopWorld g;
  g.frames(40);
  Entity* eye = g.first("overview_shop");
  g.press_on(*eye);
  EXPECT_EQ(eye->sprite_name(), "spr_ui_overview_pressed");
  g.frames(1);
  g.release_on(*eye);
  EXPECT_EQ(eye->sprite_name(), "spr_ui_overview");
  EXPECT_EQ(g.s().limit_clicks, 1);
  EXPECT_EQ(eye->timer(0), -1);
  EXPECT_EQ(eye->timer(1), -1);
  g.frames(40);
  expect_offset(g, 720, "still away");
}

TEST(Gym, TheOverviewSlidesOutAndBackInThirtySixFramesAndRefusesPressesMeanwhile) {
  ShopWorld g;
  g.unlock_gym();
  Entity* eye = g.first("overview_shop");
  g.press_on(*eye);
  g.frames(1);
  g.release_on(*eye);  // frame R
  expect_offset(g, 0, "R");
  g.frames(1);
  EXPECT_EQ(g.s().overview_on, 1);
  expect_offset(g, 20, "R+1");
  g.frames(34);
  expect_offset(g, 700, "R+35");
  g.frames(1);
  expect_offset(g, 720, "R+36");
  EXPECT_EQ(g.s().overview_slide.ready, 0);
  g.frames(1);
  EXPECT_EQ(g.s().overview_slide.ready, 1);
  // Back in, with presses during the slide refused.
  g.tap(*eye);
  g.frames(4);
  EXPECT_EQ(g.s().overview_on, 0);
  for (int k = 0; k < 3; ++k) {
    g.tap(*eye);  // refused: it only shows its look and closes the gate
    EXPECT_EQ(eye->sprite_name(), "spr_ui_overview");
    g.frames(3);
  }
  g.frames(40);
  expect_offset(g, 0, "back in its slots");
  EXPECT_EQ(g.s().overview_on, 0);
  // Two full round trips end in the slots too.
  for (int k = 0; k < 2; ++k) {
    g.tap(*eye);
    g.frames(40);
    g.tap(*eye);
    g.frames(40);
  }
  expect_offset(g, 0, "after two round trips");
}

// The start's slide out is still running when the gym is bought: the machines come back once
// it is over, and end in their slots.
TEST(Gym, APurchaseDuringTheSlideOutAtStartBringsTheMachinesBackAfterIt) {
  for (int wait : {0, 10, 33}) {
    ShopWorld g;
    g.frames(wait);
    g.s().money = 15000;
    g.tap(*g.first("buy_gym"));
    ASSERT_EQ(g.s().gym_unlocked, 1);
    g.frames(37 - (wait + 4));  // the tap took four frames; the slide out ended in frame 36
    expect_offset(g, 720, "the slide out ends first");
    g.frames(40);
    expect_offset(g, 0, "then the machines come back");
    EXPECT_EQ(g.s().overview_on, 0);
    EXPECT_TRUE(scroll_request(*g.world, kGym, ScrollDirection::later_rows));
  }
}

// Slid out, the button above the window would stand over the screen's bottom edge, holding
// row 0 at the price 0: it must neither show nor sell, locked or not.
TEST(Gym, WhileTheMachinesAreAwayNoCardShowsOrSells) {
  for (bool unlocked : {false, true}) {
    ShopWorld g;
    if (unlocked) {
      g.unlock_gym();
      g.tap(*g.first("overview_shop"));
    }
    g.frames(40);
    ASSERT_EQ(g.s().overview_on, 1);
    EXPECT_EQ(g.slot(kGym, 0)->y, 717 + 720);
    for (int k = 0; k < 3; ++k) {
      g.press(570, 1400);
      g.frames(1);
      g.release(570, 1400);
      g.frames(1);
    }
    EXPECT_EQ(g.s().gym_items, 0);
    EXPECT_EQ(g.s().ofm, 0);
    for (const auto& item : g.world->last_frame().items) EXPECT_NE(item.kind, "upgrade_ofm") << "drawn while away";
  }
}

TEST(Gym, AMachinesFirstPurchasePlacesItsDecorationOnlyOnce) {
  struct Case {
    int row, scrolls, slot;
    std::vector<std::tuple<const char*, double, double>> placed;
  };
  const Case cases[] = {
      {1, 0, 1, {{"gym_weights", 736, 1320}, {"gym_weight_right", 448, 1095}}},
      {2, 0, 2, {{"gym_treadmill", 487, 1053}}},
      {3, 0, 3, {{"gym_squat_rack", 590, 1270}}},
      {4, 0, 4, {{"gym_bench", 704, 1280}}},
      {5, 0, 5, {{"gym_leg_press", 595, 1067}}},
      {6, 1, 5, {{"gym_pec_deck", 490, 1265}}},
      {7, 2, 5, {{"gym_pull_machine", 690, 1018}}},
      {8, 3, 5, {}},
  };
  for (const auto& c : cases) {
    ShopWorld g;
    g.unlock_gym();
    for (int n = 0; n < c.scrolls; ++n) g.scroll(kGym, ScrollDirection::later_rows);
    ASSERT_EQ(g.row(kGym, c.slot), c.row);
    // The card's answer to each purchase and the gym's opening moment come and go by
    // themselves: the world less those.
    auto placed = [&] {
      return g.world->entities().size() - g.world->all_of("card_answer").size() - g.world->all_of("gym_opening").size();
    };
    size_t before = placed();
    g.s().money = 1e20;
    g.tap(*g.slot(kGym, c.slot));
    ASSERT_EQ(g.s().GymArray[c.row].times_bought, 1);
    ASSERT_EQ(placed(), before + c.placed.size()) << "row " << c.row;
    for (const auto& [kind, x, y] : c.placed) {
      Entity* d = g.first(kind);
      ASSERT_NE(d, nullptr) << kind;
      EXPECT_EQ(d->x, x) << kind;
      EXPECT_EQ(d->y, y) << kind;
      EXPECT_FALSE(d->sprite_name().empty()) << kind << " shows its picture";
    }
    g.tap(*g.slot(kGym, c.slot));
    EXPECT_EQ(g.s().GymArray[c.row].times_bought, 2);
    EXPECT_EQ(placed(), before + c.placed.size()) << "row " << c.row << ": nothing more";
  }
}

// The decorations are not stored: the next start places them from the machines owned.
TEST(Gym, AfterARestartTheOwnedMachinesStandAgainOnceEach) {
  ShopWorld g;
  g.unlock_gym();
  g.s().money = 1e20;
  for (int k : {1, 1, 1, 2, 4}) g.tap(*g.slot(kGym, k));
  g.world->restart_now();
  EXPECT_EQ(g.s().gym_unlocked, 1);
  EXPECT_EQ(g.count("buy_gym"), 0);
  EXPECT_EQ(g.count("gym_blur"), 0);
  for (auto [kind, n] : {std::pair{"gym_weights", 1},
                         {"gym_weight_right", 1},
                         {"gym_treadmill", 1},
                         {"gym_bench", 1},
                         {"gym_squat_rack", 0},
                         {"gym_pull_machine", 0}})
    EXPECT_EQ(g.count(kind), n) << kind;
  g.frames(40);
  expect_offset(g, 0, "an unlocked start leaves the machines in view");
  g.tap(*g.slot(kGym, 1));
  EXPECT_EQ(g.s().GymArray[1].times_bought, 4);
  EXPECT_EQ(g.count("gym_weights"), 1) << "an owned machine places nothing more";
}

}  // namespace
}  // namespace ic
