// What the three banner entities ask of the advertising service.
#include "ads/banners.h"

#include "runtime/world.h"

namespace ic {

void TestPlacedBanner::on_timer(int index) {
  if (index != 0) return;
  AdService& ads = world().platform().ads;
  ads.init(ads.units.placed_banner);
  // World coordinates handed over as display pixels, as they are: deliberate.
  ads.add_banner_at(ads.units.placed_banner, 1, x, y);
}

void TestLoadAdd::on_create() {
  if (world().platform().display.os_type != kAndroid) return;
  AdService& ads = world().platform().ads;
  ads.init(ads.units.load_add);
  ads.load_interstitial();
}

void TestBanner::on_create() {
  AdService& ads = world().platform().ads;
  const Display& display = world().platform().display;
  ads.init(ads.units.banner);
  ads.test_ads(true, ads.units.test_device);
  ads.add_banner(ads.units.banner, 3);
  double bw = ads.banner_width(), bh = ads.banner_height();
  ads.move_banner(display.width / 2.0 - bw / 2, display.height - bh);
  ads.show_interstitial();
}

}  // namespace ic
