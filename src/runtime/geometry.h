// Small value types shared by the runtime and the game: rectangles and colours.
#pragma once
#include <cstdint>

namespace ic {

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace ic
