// The television's set follows what the equipment shop sells: bought through the shop's own
// cards, "Boxing gloves" bring the flat set and "Muscle Oil" the big one, from the next frame.
#include <gtest/gtest.h>

#include "ads/television.h"
#include "shop/shop_world.h"

namespace ic::test {
namespace {

// Buys equipment row `r` with its card, scrolling the list until the card shows.
void buy_equipment(ShopWorld& g, int r) {
  for (int scrolls = 0; scrolls < 10; ++scrolls) {
    for (int k = 1; k <= 5; ++k) {
      if (g.row(ShopList::equipment, k) != r) continue;
      g.s().money = g.s().MpcItems[r].price;
      g.tap(*g.slot(ShopList::equipment, k));
      return;
    }
    g.scroll(ShopList::equipment, ScrollDirection::later_rows);
  }
  ADD_FAILURE() << "no card shows row " << r;
}

TEST(TelevisionShop, BoughtEquipmentChangesTheSet) {
  ShopWorld g;
  auto* tv = g.world->first<Television>();
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(tv->sprite_name(), "spr_tv_bad");
  ASSERT_EQ(g.s().MpcItems[4].name, "Boxing gloves");
  ASSERT_EQ(g.s().MpcItems[7].name, "Muscle Oil");
  buy_equipment(g, 4);
  ASSERT_EQ(g.s().MpcItems[4].times_bought, 1);
  EXPECT_EQ(tv->sprite_name(), "spr_tv_middle");
  EXPECT_EQ(tv->xscale, 0.6);
  buy_equipment(g, 7);
  ASSERT_EQ(g.s().MpcItems[7].times_bought, 1);
  EXPECT_EQ(tv->sprite_name(), "spr_tv_best");
  EXPECT_EQ(tv->xscale, 0.55);
}

}  // namespace
}  // namespace ic::test
