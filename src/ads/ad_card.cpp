// The words and sprites of our house advertisement.
#include "ads/ad_card.h"

#include "ui/palette.h"

namespace ic {

HouseAdCard house_ad_card() {
  HouseAdCard c;
  c.card_sprite = "spr_house_ad";
  c.close_sprite = "spr_house_ad_close";
  c.banner_sprite = "spr_ad_banner";
  c.banner_logo_sprite = "spr_ad_banner_logo";
  c.headline = "DOUBLE GAINS!";
  c.body = "Every tap and every second#pays twice for 8:53";
  c.countdown = "Back to lifting in {}";
  c.closable = "Close the ad and lift!";
  c.accent = kNeon;
  return c;
}

}  // namespace ic
