// Amounts that stay finite: a sum or a product that would pass the largest finite double stops
// there, so no balance, rate, price or total is ever infinite (a save holds no such value).
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace ic {

inline constexpr double kTopAmount = std::numeric_limits<double>::max();

// v within the finite range; a NaN, which no sum of amounts should make, counts as nothing.
inline double capped(double v) { return std::isnan(v) ? 0 : std::clamp(v, -kTopAmount, kTopAmount); }

// total += gain, stopping at the top; a NaN gain leaves the total as it was.
inline void add_capped(double& total, double gain) {
  if (!std::isnan(gain)) total = capped(total + gain);
}

// A price at the top stands for one past it: never paid, whatever the balance.
inline bool payable(double money, double price) { return price < kTopAmount && money >= price; }

}  // namespace ic
