// The screens of the world grid that the player can stand on, and the one rule every camera
// move obeys: a move is made only if its target is the centre of one of them.
#pragma once
#include <span>
#include <string_view>

namespace ic {

struct Screen {
  std::string_view name;
  double x, y;  // centre
};

// The eight screens in use, 400 x 720 each.
std::span<const Screen> screens_in_use();

// The screen in use whose centre is exactly (x, y), or null. Targets are sums of whole-screen
// deltas, so an exact comparison is the right one.
const Screen* screen_at(double x, double y);
inline bool is_screen_in_use(double x, double y) { return screen_at(x, y) != nullptr; }

}  // namespace ic
