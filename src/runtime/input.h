// What the runtime knows of the input in one frame.
#pragma once

namespace ic {

// A screen-move key of the desktop (arrows or A/D/W/S): the screen it asks to show.
enum class Nav { none, left, right, up, down };

// A key of the game's own, by the key pressed: the game gives it its meaning (Space taps,
// the digits buy, Y answers yes, Escape closes an open card or else is the back key, …).
// `help` is "?" or F1.
enum class Key { none, space, enter, escape, y, n, x, one, two, three, four, five, help, balance };

// What a clipboard that answers later said no to: the game's read or its write.
enum class ClipboardRefusal { none, read, write };

// As the front end hands it over: the first pointer in display pixels, and the back key.
struct InputFrame {
  bool pressed = false;   // went down since the last frame
  bool released = false;  // went up since the last frame (after the press, if both)
  bool down = false;      // is down at the end of the frame's input
  double x = 0, y = 0;    // display position
  bool back = false;
  Nav nav = Nav::none;  // a screen-move key went down since the last frame
  bool copy = false;    // the copy key (Ctrl+C) went down since the last frame
  bool paste = false;   // the paste key (Ctrl+V), or the text of a read that answered later
  Key key = Key::none;  // a game key went down since the last frame
  ClipboardRefusal refused = ClipboardRefusal::none;  // since the last frame
};

// As game code sees it: the same in world coordinates.
struct Pointer {
  bool pressed = false, held = false, released = false;
  double x = 0, y = 0;
  // The same position measured from the view's top-left corner, in world pixels: a still
  // finger keeps it while the camera glides or shakes.
  double view_x = 0, view_y = 0;
  // The pointer has gone farther than a tap's slop from where it went down: the stroke is a
  // swipe, and no entity is held or released by it.
  bool travelled = false;
  Nav nav = Nav::none;               // the frame's screen-move key; swipe_control treats it as a stroke
  bool copy = false, paste = false;  // the frame's copy and paste keys
  Key key = Key::none;               // the frame's game key, offered to entities topmost first
  ClipboardRefusal refused = ClipboardRefusal::none;  // the clipboard's answer to the game
};

}  // namespace ic
