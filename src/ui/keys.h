// What the game's keys share: whether an entity stands on the screen the player looks at (a
// key acts only on what is in sight), and the row a digit key buys.
#pragma once
#include <cmath>

#include "runtime/input.h"
#include "runtime/world.h"
#include "ui/screen_frame.h"

namespace ic {

// True when `e` stands on the screen the view is centred on.
inline bool on_screen_in_view(const Entity& e, const World& w) {
  const View& v = w.view();
  auto cell = [](double at, double size) { return std::floor(at / size); };
  return cell(e.x, screen::kWidth) == cell(v.x, screen::kWidth) &&
         cell(e.y, screen::kHeight) == cell(v.y, screen::kHeight);
}

// The visible row of a shop list that a digit key buys: 1 to 5, or 0 for another key.
inline int key_slot(Key k) {
  switch (k) {
    case Key::one: return 1;
    case Key::two: return 2;
    case Key::three: return 3;
    case Key::four: return 4;
    case Key::five: return 5;
    default: return 0;
  }
}

// Keys that answer an open question: yes (Y, Enter) and no (N, Escape).
inline bool key_yes(Key k) { return k == Key::y || k == Key::enter; }
inline bool key_no(Key k) { return k == Key::n || k == Key::escape; }

}  // namespace ic
