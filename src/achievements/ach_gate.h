// The input gate as the achievement views obey it: act only while it is open, and close it.
#pragma once
#include "state/game_state.h"

namespace ic {

// True, with the gate now closed, if it was open; false, and nothing changed, if not.
inline bool take_gate(GameState& s) {
  if (s.limit_clicks != 0) return false;
  s.limit_clicks = 1;
  return true;
}

}  // namespace ic
