// The gym decorations: machines standing on the gym floor, drawn nearer ones in front.
#include "shop/gym_decorations.h"

#include <algorithm>

#include "runtime/checked_int.h"
#include "ui/depths.h"

namespace ic {

void stand_decoration(Entity& e, const char* sprite) {
  e.anim_speed = 0;
  // Machines standing nearer the front (lower on the screen) are drawn over those behind,
  // whatever order they were bought in.
  // A place far off the floor (a cell set by hand) stands at the back.
  e.depth = depth::kScenery + std::clamp(to_int_or((1440 - e.y) / 4, 0), -400, 400);
  e.set_sprite(sprite);
}

}  // namespace ic
