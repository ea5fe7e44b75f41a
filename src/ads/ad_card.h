// What the house advertisements show: the card's and the banner's sprites and words.
#pragma once
#include "runtime/house_ads.h"

namespace ic {

HouseAdCard house_ad_card();

}  // namespace ic
