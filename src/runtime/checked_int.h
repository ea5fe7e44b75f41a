// Whole numbers from the game's doubles, range-checked: a value that no int can hold (a huge
// or not-a-number value from a damaged save or a driver script) never reaches a conversion
// whose result would be undefined.
#pragma once
#include <optional>

namespace ic {

// `v` toward zero as an int, or nothing when the int cannot hold it.
inline std::optional<int> to_int(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;  // NaN fails both
  return static_cast<int>(v);
}

inline int to_int_or(double v, int fallback) { return to_int(v).value_or(fallback); }

}  // namespace ic
