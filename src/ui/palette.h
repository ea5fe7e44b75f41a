// The game's own colours.
#pragma once
#include "runtime/geometry.h"

namespace ic {

inline constexpr Color kNeon{189, 233, 15};  // the HUD and floating gain texts
inline constexpr Color kCardGold{240, 196, 64};   // the edges and titles of the moment cards
inline constexpr Color kCardNight{30, 36, 74};    // their ground

}  // namespace ic
