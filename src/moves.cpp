// The camera moves of ui/camera_moves.h, carried out by the navigation's camera.
#include "ui/camera_moves.h"

#include "navigation/camera.h"
#include "runtime/world.h"

namespace ic {

bool move_camera(World& w, double dx, double dy) {
  Camera* cam = find_camera(w);
  return cam && cam->move_target(dx, dy);
}

}  // namespace ic
