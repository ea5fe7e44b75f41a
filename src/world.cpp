// The placed entities of the world: kind, x, y, in creation order. The order matters: it is
// the order of every phase of every frame.
#include "world_layout.h"

#include "runtime/world.h"
#include "scenery/backdrop.h"

namespace ic {

namespace {
void backdrop(World& w, const char* sprite, double x, double y) { w.create<Backdrop>(x, y).set_sprite(sprite); }
}  // namespace

void place_world(World& w) {
  // Backgrounds: one picture per screen, top-left corners.
  backdrop(w, "spr_bg_gym", 400, 720);
  backdrop(w, "spr_bg_grocery", 1200, 720);
  backdrop(w, "spr_bg_equipment", 1600, 720);
  backdrop(w, "spr_bg_stats", 800, 0);
  backdrop(w, "spr_bg_achievements", 800, 1440);
  backdrop(w, "spr_bg_fight", 0, 720);
  backdrop(w, "spr_bg_challenge", 1600, 1440);
}

}  // namespace ic
