// The camera's glide and the one way a screen change is made: checked, with its sound.
#include "navigation/camera.h"

#include "navigation/screens.h"
#include "runtime/world.h"
#include "state/world_state.h"

namespace ic {

void Camera::on_create() {
  xTo = x;
  yTo = y;
  visible = false;
  world().follow(*this);
  world().view().x = x;  // the first frame's pointer already sees the main screen
  world().view().y = y;
}

// No minimum step and no snapping: the camera slows as it arrives and never overshoots. With
// reduce motion on, it is where it is going at once, and nothing shakes it.
void Camera::on_step() {
  if (state().settings.reduce_motion) {
    x = xTo;
    y = yTo;
    return;
  }
  x += (xTo - x) / 10;
  y += (yTo - y) / 10;
}

bool Camera::can_move(double dx, double dy) const { return is_screen_in_use(xTo + dx, yTo + dy); }

bool Camera::move_target(double dx, double dy) {
  if (!can_move(dx, dy)) return false;
  xTo += dx;
  yTo += dy;
  return true;
}

Camera* find_camera(World& w) { return w.first<Camera>(); }

bool change_screen(World& w, double dx, double dy, bool reset_shake) {
  Camera* cam = find_camera(w);
  if (!cam || !cam->can_move(dx, dy)) return false;
  if (reset_shake) state_of(w).shake = 0;
  w.play_sound(Sound::snd_move, 2, false);
  cam->move_target(dx, dy);
  return true;
}

}  // namespace ic
