// The shop kinds by name: the three lists' containers, item buttons and arrows, the gym's
// overview button, sale sign and veil, the quantity switch, the counter edge and the gym decorations.
#pragma once
#include "shop/buy_gym.h"
#include "shop/buy_quantity.h"
#include "shop/card_answer.h"
#include "shop/gym_opening.h"
#include "shop/gym_decorations.h"
#include "shop/item_list.h"
#include "shop/overview_shop.h"
#include "shop/shop_bottom.h"
#include "shop/upgrade_item.h"

namespace ic {

using MpcCont = ListContainer<ShopList::equipment, UpgradeMpc>;
using MpsCont = ListContainer<ShopList::grocery, UpgradeMps>;
using OfmCont = ListContainer<ShopList::gym, UpgradeOfm>;

using MpcUp = ShopArrow<ShopList::equipment, ScrollDirection::earlier_rows>;
using MpcDown = ShopArrow<ShopList::equipment, ScrollDirection::later_rows>;
using MpsUp = ShopArrow<ShopList::grocery, ScrollDirection::earlier_rows>;
using MpsDown = ShopArrow<ShopList::grocery, ScrollDirection::later_rows>;
using OfmUp = ShopArrow<ShopList::gym, ScrollDirection::earlier_rows>;
using OfmDown = ShopArrow<ShopList::gym, ScrollDirection::later_rows>;

}  // namespace ic
