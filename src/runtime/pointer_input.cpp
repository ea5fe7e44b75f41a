// Window and page events to InputFrames: the first pointer, held back to one change every two
// frames, the back key and the screen-move keys.
#include "runtime/pointer_input.h"

namespace ic {

void PointerInput::press(double x, double y) {
  if (device_down_) return;  // a press while already down (a finger and the mouse): nothing new
  device_down_ = true;
  if (waiting_presses_ >= kMostWaiting) {
    drop_release_ = true;
    return;
  }
  ++waiting_presses_;
  events_.push_back({Kind::press, x, y});
}

void PointerInput::release(double x, double y) {
  if (!device_down_) return;  // a release with nothing down
  device_down_ = false;
  if (drop_release_) {
    drop_release_ = false;
    return;
  }
  events_.push_back({Kind::release, x, y});
}

void PointerInput::finger_down(long long id, double x, double y) {
  if (finger_ >= 0 || device_down_) return;
  finger_ = id;
  press(x, y);
}

void PointerInput::finger_move(long long id, double x, double y) {
  if (id == finger_) move(x, y);
}

void PointerInput::finger_up(long long id, double x, double y) {
  if (id != finger_) return;
  finger_ = -1;
  release(x, y);
}

InputFrame PointerInput::take() {
  InputFrame in;
  if (since_change_ < kFramesApart) ++since_change_;
  while (!events_.empty()) {
    const Event& e = events_.front();
    if (e.kind != Kind::move) {
      // The change waits for a frame of its own, two after the last one: a release seen in
      // the frame of its press, or the next, would find the gate still closed by that press.
      if (in.pressed || in.released || since_change_ < kFramesApart) break;
      since_change_ = 0;
      if (e.kind == Kind::press) {
        in.pressed = true;
        down_ = true;
        --waiting_presses_;
      } else {
        in.released = true;
        down_ = false;
      }
    } else if (in.released) {
      break;  // the position after the release is the next frame's
    }
    x_ = e.x;
    y_ = e.y;
    events_.pop_front();
  }
  in.down = down_;
  in.x = x_;
  in.y = y_;
  in.back = back_;
  back_ = false;
  in.copy = copy_;
  in.paste = paste_;
  copy_ = paste_ = false;
  in.refused = refused_;
  refused_ = ClipboardRefusal::none;
  if (!navs_.empty()) {
    in.nav = navs_.front();
    navs_.pop_front();
  }
  if (!keys_.empty()) {
    in.key = keys_.front();
    keys_.pop_front();
  }
  return in;
}

}  // namespace ic
