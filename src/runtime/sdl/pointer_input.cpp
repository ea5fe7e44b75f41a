// Window events to InputFrames: the first pointer, the back key and the screen-move keys.
#include "runtime/sdl/pointer_input.h"

namespace ic {

InputFrame PointerInput::take() {
  InputFrame in;
  while (!events_.empty()) {
    const Event& e = events_.front();
    if (e.kind == Kind::press) {
      if (down_) {  // a press while already down (a finger and the mouse): nothing new
        events_.pop_front();
        continue;
      }
      if (in.pressed || in.released) break;  // a second tap belongs to the next frame
      in.pressed = true;
      down_ = true;
    } else if (e.kind == Kind::release) {
      if (!down_) {
        events_.pop_front();  // a release with nothing down
        continue;
      }
      in.released = true;
      down_ = false;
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
  return in;
}

}  // namespace ic
