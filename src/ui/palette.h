// The game's own colours.
#pragma once
#include "runtime/geometry.h"

namespace ic {

inline constexpr Color kNeon{189, 233, 15};  // the HUD and floating gain texts

}  // namespace ic
