// Turns the window's (or the page's) pointer and key events, in the order they came, into one
// InputFrame per game frame. The pointer's changes go out one at a time and two frames apart
// at the least: a press and its release never reach the game in the same frame, nor in the
// frames right after each other, so a click of any length, down and up between two frames,
// acts as a finger held for a moment does (the input gate needs those two frames). What a
// frame cannot carry waits, in order, for the frames after. Screen-move keys and game keys go
// one a frame, in order.
#pragma once
#include <deque>

#include "runtime/input.h"

namespace ic {

class PointerInput {
 public:
  void press(double x, double y);
  void release(double x, double y);
  void move(double x, double y) { events_.push_back({Kind::move, x, y}); }
  void back() { back_ = true; }
  void nav(Nav n) { navs_.push_back(n); }
  void key(Key k) { keys_.push_back(k); }
  void copy() { copy_ = true; }
  void paste() { paste_ = true; }
  void refused(ClipboardRefusal r) { refused_ = r; }
  // Whether the pointer is down as the device last said, held-back changes included.
  bool down() const { return device_down_; }

  // Touch: the first finger that touches is the pointer until it lifts; other fingers are
  // not, and while it is down the mouse is not either (the front ends ask `touching`).
  void finger_down(long long id, double x, double y);
  void finger_move(long long id, double x, double y);
  void finger_up(long long id, double x, double y);
  bool touching() const { return finger_ >= 0; }

  // The input of the next frame. Events it cannot carry stay for the frames after.
  InputFrame take();

  // The fewest frames from one pointer change handed to the game to the next.
  static constexpr int kFramesApart = 2;
  // The most clicks kept waiting: past them (a burst faster than the game takes clicks, or
  // longer than half a second of them) a click is let go whole, press and release, as the gate
  // would drop it. Eight: a game that stalls for half a second under a busy machine still takes
  // every click of a quick player (ten a second), each in turn, and catches up within
  // about half a second.
  static constexpr int kMostWaiting = 8;

 private:
  enum class Kind { press, release, move };
  struct Event {
    Kind kind;
    double x, y;
  };
  std::deque<Event> events_;
  bool down_ = false;                // as the game was last told
  bool device_down_ = false;         // as the device last said
  bool drop_release_ = false;        // the press of a click let go: its release goes too
  int waiting_presses_ = 0;          // presses in events_
  int since_change_ = kFramesApart;  // frames taken since the last change handed over
  double x_ = 0, y_ = 0;
  long long finger_ = -1;  // the finger that is the pointer, while it is down
  bool back_ = false, copy_ = false, paste_ = false;
  ClipboardRefusal refused_ = ClipboardRefusal::none;
  std::deque<Nav> navs_;
  std::deque<Key> keys_;
};

}  // namespace ic
