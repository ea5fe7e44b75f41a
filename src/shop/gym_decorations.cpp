#include "shop/gym_decorations.h"

#include "runtime/world.h"
#include "scenery/depths.h"

namespace ic {

void stand_decoration(Entity& e, const char* sprite) {
  e.anim_speed = 0;
  // Machines standing nearer the front (lower on the screen) are drawn over those behind,
  // whatever order they were bought in.
  e.depth = depth::kScenery + static_cast<int>((1440 - e.y) / 4);
  e.set_sprite(sprite);
}

void place_gym_decorations(World& w, const GymItem& row, int r) {
  if (!row.decoration.empty()) w.create_kind(row.decoration, row.deco_x, row.deco_y);
  if (r == 1) w.create_kind("gym_weight_right", kWeightRightX, kWeightRightY);
}

}  // namespace ic
