// Turns the window's pointer and key events, in the order they came, into one InputFrame per
// game frame. A frame carries at most one press and, after it, one release: a quick tap
// between two frames arrives whole, press first, and a second tap waits for the next frame.
// Screen-move keys go one a frame, in order.
#pragma once
#include <deque>

#include "runtime/input.h"

namespace ic {

class PointerInput {
 public:
  void press(double x, double y) { events_.push_back({Kind::press, x, y}); }
  void release(double x, double y) { events_.push_back({Kind::release, x, y}); }
  void move(double x, double y) { events_.push_back({Kind::move, x, y}); }
  void back() { back_ = true; }
  void nav(Nav n) { navs_.push_back(n); }
  void copy() { copy_ = true; }
  void paste() { paste_ = true; }
  void refused(ClipboardRefusal r) { refused_ = r; }
  bool down() const { return down_; }

  // The input of the next frame. Events it cannot carry stay for the frames after.
  InputFrame take();

 private:
  enum class Kind { press, release, move };
  struct Event {
    Kind kind;
    double x, y;
  };
  std::deque<Event> events_;
  bool down_ = false;  // as of the last event taken
  double x_ = 0, y_ = 0;
  bool back_ = false, copy_ = false, paste_ = false;
  ClipboardRefusal refused_ = ClipboardRefusal::none;
  std::deque<Nav> navs_;
};

}  // namespace ic
