// Buying from the three shops in a running game: the affordability test on the integer part
// of the price, what one purchase changes, the save after it, and prices beyond 2^63.
#include <gtest/gtest.h>

#include <cmath>

#include "shop_world.h"

namespace ic {
namespace {

using test::ShopWorld;

// What a purchase of row 1 of a shop touches, read the same way for all three.
struct Probe {
  const char* shop;
  ShopList list;
  double GameState::*rate;
  double GameState::*counter;
  double (*price)(const GameState&);
  double (*times)(const GameState&);
  double (*effect)(const GameState&);
};
const Probe kProbes[] = {
    {"equipment", ShopList::equipment, &GameState::mpc, &GameState::equipement,
     [](const GameState& s) { return s.MpcItems[1].price; },
     [](const GameState& s) { return s.MpcItems[1].times_bought; },
     [](const GameState& s) { return s.MpcItems[1].effect; }},
    {"groceries", ShopList::grocery, &GameState::mps, &GameState::groceries,
     [](const GameState& s) { return s.MPSArray[1].price; },
     [](const GameState& s) { return s.MPSArray[1].times_bought; },
     [](const GameState& s) { return s.MPSArray[1].effect; }},
    {"gym", ShopList::gym, &GameState::ofm, &GameState::gym_items,
     [](const GameState& s) { return s.GymArray[1].price; },
     [](const GameState& s) { return s.GymArray[1].times_bought; },
     [](const GameState& s) { return s.GymArray[1].effect; }},
};

int buys(ShopWorld& g) {
  int n = 0;
  for (auto& p : g.audio.plays) n += p.sound == Sound::snd_buy;
  return n;
}

TEST(Purchase, MoneyEqualToThePriceBuysAndOneGainLessOnlyMovesTheFrameAndTheGate) {
  for (const auto& p : kProbes) {
    ShopWorld g;
    if (p.list == ShopList::gym) g.unlock_gym();
    ListItem* card = g.slot(p.list, 1);
    const double price = p.price(g.s()), rate = g.s().*p.rate;
    const int writes = g.saves.writes_to["Save.sav"], sounds = buys(g);

    g.s().money = price - 1;
    g.press_on(*card);
    EXPECT_EQ(card->frame, 1) << p.shop;
    g.frames(1);
    g.release_on(*card);
    EXPECT_EQ(card->frame, 0) << p.shop;
    EXPECT_EQ(g.s().limit_clicks, 1) << p.shop;
    EXPECT_EQ(g.s().money, price - 1) << p.shop;
    EXPECT_EQ(g.s().*p.rate, rate) << p.shop;
    EXPECT_EQ(g.s().*p.counter, 0) << p.shop;
    EXPECT_EQ(p.times(g.s()), 0) << p.shop;
    EXPECT_EQ(p.price(g.s()), price) << p.shop;
    EXPECT_EQ(buys(g), sounds) << p.shop;
    EXPECT_EQ(g.saves.writes_to["Save.sav"], writes) << p.shop << ": nothing bought, nothing saved";
    g.frames(1);

    g.s().money = price;
    g.tap(*card);
    EXPECT_EQ(g.s().money, 0) << p.shop;
    EXPECT_DOUBLE_EQ(g.s().*p.rate, rate + p.effect(g.s())) << p.shop;
    EXPECT_EQ(g.s().*p.counter, 1) << p.shop;
    EXPECT_EQ(p.times(g.s()), 1) << p.shop;
    EXPECT_EQ(buys(g), sounds + 1) << p.shop;
    EXPECT_EQ(g.audio.plays.back().priority, 2);
    EXPECT_FALSE(g.audio.plays.back().loop);
    EXPECT_EQ(g.saves.writes_to["Save.sav"], writes + 1) << p.shop << ": one save per purchase";
    EXPECT_TRUE(g.saves.exists("Save.sav"));
  }
}

TEST(Purchase, AReleaseOnTheFrameAfterThePressBuysNothingAndStaysPressed) {
  ShopWorld g;
  g.s().money = 1e6;
  ListItem* card = g.slot(ShopList::equipment, 1);
  g.press_on(*card);
  g.release_on(*card);  // the gate is still closed
  EXPECT_EQ(card->frame, 1);
  EXPECT_EQ(g.s().equipement, 0);
  EXPECT_EQ(g.s().money, 1e6);
}

// The edges over the header (where the slot above the window hides) and over the bottom rail
// take the taps, so the cards beneath never buy; the header's own buttons still work.
TEST(Purchase, TheCounterEdgesTakeTapsSoNoCardBeneathThemBuys) {
  ShopWorld g;
  g.s().money = 1e6;
  for (double y : {730.0, 772.0, 1430.0, 1437.0}) {  // over the slot above; over slot 5's bottom
    g.press(1770, y);
    EXPECT_EQ(g.s().limit_clicks, 1) << y;
    g.frames(1);
    EXPECT_EQ(g.s().limit_clicks, 0) << y << ": open again two frames on";
    g.release(1770, y);
    g.frames(1);
  }
  EXPECT_EQ(g.s().equipement, 0);
  EXPECT_EQ(g.s().money, 1e6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(g.slot(ShopList::equipment, k)->frame, 0) << k;
  // The header's left button of the equipment screen, over the hidden edge, leads back.
  Camera* cam = find_camera(*g.world);
  ASSERT_NE(cam, nullptr);
  double x_to = cam->xTo;
  g.press(1658, 768);
  g.frames(1);
  g.release(1658, 768);
  EXPECT_EQ(cam->xTo, x_to - 400) << "the header button acts first";
}

// The counter counts purchases of every row; the price of each row grows on its own count.
TEST(Purchase, CountersCountEveryRowAndEachRowGrowsOnItsOwnCount) {
  ShopWorld g;
  g.s().money = 1e12;
  for (int k = 1; k <= 5; ++k) g.tap(*g.slot(ShopList::grocery, k));
  g.tap(*g.slot(ShopList::grocery, 1));
  EXPECT_EQ(g.s().groceries, 6);
  EXPECT_EQ(g.s().MPSArray[1].times_bought, 2);
  EXPECT_EQ(g.s().MPSArray[1].price, 308);
  EXPECT_EQ(g.s().MPSArray[2].price, std::trunc(g.s().MPSArray[2].base_price * 1.11));
  double mps = 0;
  for (int r = 1; r <= 5; ++r) mps += g.s().MPSArray[r].effect;
  EXPECT_DOUBLE_EQ(g.s().mps, mps + g.s().MPSArray[1].effect);
}

// Prices beyond 2^63 are cut toward zero as floating point: they keep their size, never wrap.
TEST(Purchase, PricesBeyondTwoToTheSixtyThreeKeepTheirSize) {
  struct Case {
    ShopList list;
    int row, slot, scrolls, bought;  // `bought` purchases made before, the next passes 2^63
  };
  const Case cases[] = {{ShopList::equipment, 10, 5, 5, 46},
                        {ShopList::equipment, 9, 5, 4, 96},
                        {ShopList::grocery, 9, 5, 4, 81},
                        {ShopList::gym, 7, 5, 2, 48}};
  const double two63 = std::ldexp(1.0, 63);
  for (const auto& c : cases) {
    ShopWorld g;
    if (c.list == ShopList::gym) g.unlock_gym();
    for (int n = 0; n < c.scrolls; ++n) g.scroll(c.list, ScrollDirection::later_rows);
    ASSERT_EQ(g.row(c.list, c.slot), c.row);
    GameState& s = g.s();
    s.video_boost = 0;  // no passive income from what the groceries add, so the balance shows the payment
    auto set_row = [&](auto& row, double growth) {
      row.times_bought = c.bought;
      row.price = std::trunc(row.base_price * std::pow(growth, c.bought));
      ASSERT_LT(row.price, two63);
      s.money = row.price;
      g.tap(*g.slot(c.list, c.slot));
      EXPECT_EQ(s.money, 0) << "row " << c.row;
      EXPECT_GE(row.price, two63) << "row " << c.row;
      EXPECT_EQ(row.price, std::trunc(row.base_price * std::pow(growth, c.bought + 1)));
      double next = row.price;
      s.money = next;  // exactly the price, far beyond any 64-bit integer
      g.tap(*g.slot(c.list, c.slot));
      EXPECT_EQ(s.money, 0) << "row " << c.row << ": a price beyond 2^63 is paid in full";
      EXPECT_GT(row.price, next);
    };
    if (c.list == ShopList::equipment) set_row(s.MpcItems[c.row], 1.08);
    if (c.list == ShopList::grocery) set_row(s.MPSArray[c.row], 1.11);
    if (c.list == ShopList::gym) set_row(s.GymArray[c.row], 1.15);
  }
}

}  // namespace
}  // namespace ic
