// What the runtime knows of the input in one frame.
#pragma once

namespace ic {

// A screen-move key of the desktop (arrows or A/D/W/S): the screen it asks to show.
enum class Nav { none, left, right, up, down };

// As the front end hands it over: the first pointer in display pixels, and the back key.
struct InputFrame {
  bool pressed = false;   // went down since the last frame
  bool released = false;  // went up since the last frame (after the press, if both)
  bool down = false;      // is down at the end of the frame's input
  double x = 0, y = 0;    // display position
  bool back = false;
  Nav nav = Nav::none;    // a screen-move key went down since the last frame
};

// As game code sees it: the same in world coordinates.
struct Pointer {
  bool pressed = false, held = false, released = false;
  double x = 0, y = 0;
  Nav nav = Nav::none;  // the frame's screen-move key; swipe_control treats it as a stroke
};

}  // namespace ic
