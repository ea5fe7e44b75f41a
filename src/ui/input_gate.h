// The input gate as every pointer handler that obeys it uses it: a handler acts only while the
// gate is open, and closes it when it acts (limit_click opens it again a frame later).
#pragma once
#include "state/game_state.h"

namespace ic {

// True, with the gate now closed, if it was open; false, and nothing changed, if not.
inline bool pass_gate(GameState& s) {
  if (s.limit_clicks != 0) return false;
  s.limit_clicks = 1;
  return true;
}

}  // namespace ic
