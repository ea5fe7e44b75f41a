// Which screen centres are in use, and the moves that stay on them.
#include "navigation/screens.h"

namespace ic {

namespace {
constexpr Screen kScreens[] = {
    {"main", 1000, 1080}, {"gym", 600, 1080},           {"grocery", 1400, 1080}, {"equipment", 1800, 1080},
    {"stats", 1000, 360}, {"achievements", 1000, 1800}, {"fight", 200, 1080},    {"challenge", 1800, 1800},
};
}  // namespace

std::span<const Screen> screens_in_use() { return kScreens; }

const Screen* screen_at(double x, double y) {
  for (const Screen& s : kScreens)
    if (s.x == x && s.y == y) return &s;
  return nullptr;
}

}  // namespace ic
