// A tap's sparks.
#include "play/tap_spark.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

// Gives a tap its burst of stars: throw_from creates them and sets their look and course, then
// each one slows and fades by itself until its timer destroys it.
void TapSpark::on_create() {
  set_sprite("spr_spark");
  anim_speed = 0;
  depth = depth::kFloatingText + 1;  // under the gain texts
  set_timer(0, kLife);
}

void TapSpark::on_timer(int) { destroy(); }

void TapSpark::on_step() {
  alpha = std::max(0.0, alpha - 1.0 / kLife);
  speed *= 0.9;
}

void TapSpark::throw_from(World& w, GameState& s, double x, double y) {
  if (s.settings.reduce_motion) return;
  int frame = std::clamp(static_cast<int>(s.biceps_color) - 1, 0, 2);
  // Each tap turns the burst by 47 degrees: at 10 taps, 470 wraps to 110.
  double first = std::fmod(s.number_of_taps * 47.0, 360.0);
  for (int k = 0; k < kPerTap; ++k) {
    TapSpark& sp = w.create<TapSpark>(x, y);
    sp.frame = frame;
    sp.direction = first + 120.0 * k;
    sp.speed = 4;
  }
}

}  // namespace ic
