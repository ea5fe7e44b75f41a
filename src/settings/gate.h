// The input gate as the settings screen's buttons use it: a handler acts only while the gate
// is open, and closes it when it acts (limit_click opens it again a frame later).
#pragma once
#include "runtime/entity.h"
#include "state/game_state.h"

namespace ic::settings {

// True, with the gate now closed, if it was open; false, and nothing changed, if not.
inline bool pass_gate(GameState& s) {
  if (s.limit_clicks != 0) return false;
  s.limit_clicks = 1;
  return true;
}

// A button of the settings screen at rest: its sprite at frame 0, not animated, at `depth`.
inline void button_look(Entity& e, const char* sprite, int depth) {
  e.set_sprite(sprite);
  e.anim_speed = 0;
  e.frame = 0;
  e.depth = depth;
}

// Drawing depths of the settings screen's layers, over its buttons (lower is nearer).
inline constexpr int kSettingsButton = 0;
inline constexpr int kResetQuestion = -30;  // the reset card, then its yes/no over it
inline constexpr int kResetAnswer = -31;
inline constexpr int kColorChoice = -40;    // the picker's swatches, over every button
inline constexpr int kCredits = -90;        // the credits overlay covers the whole band
inline constexpr int kCreditsPiece = -91;

}  // namespace ic::settings
