// The world's one seeded generator: every random choice of the game comes from here, so a
// run with the same seed and input is repeatable.
#pragma once
#include <cstdint>
#include <random>

namespace ic {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // A whole number from a to b, both included.
  int irandom_range(int a, int b) {
    if (b < a) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gen_);
  }
  // A real number from a to b.
  double random_range(double a, double b) {
    if (b < a) std::swap(a, b);
    return a + (b - a) * std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace ic
