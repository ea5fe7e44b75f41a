// The numbers of the fight: what balance lets a fight start, what a win pays, and where the
// ring's pieces stand on the fight screen (200, 1080).
#pragma once
#include <cmath>

#include "runtime/draw_list.h"
#include "state/game_state.h"

namespace ic::fight {

// The balance a fight needs; nothing of it is paid. Grows by 7 % with every fight won.
inline double threshold(const GameState& s) { return 1000 * std::pow(1.07, s.fights_won + 1); }
// Paid for a win that makes `fights_won` wins in all.
inline double reward_at(double fights_won) { return 30 * fights_won; }
// Paid for a win, with `fights_won` already counting it.
inline double reward(const GameState& s) { return reward_at(s.fights_won); }

inline constexpr double kStartHp = 50;
inline constexpr int kFallFrames = 20;  // hp falls once every this many frames
inline constexpr double kFallMin = 3, kFallMax = 5;
inline constexpr int kHitMin = 2, kHitMax = 5;  // added by one press on the hand
inline constexpr int kResultFrames = 150;       // the result shows this long

inline constexpr double kHandX = 190, kHandY = 1080;
inline constexpr double kResultX = 192, kResultY = 1056;
inline constexpr double kBarX1 = 52, kBarY1 = 800, kBarX2 = 312, kBarY2 = 860;
inline constexpr Color kBarEmpty{255, 0, 0}, kBarFull{0, 128, 0};

// Where the challenge button leaves the challenge screen's fight card.
inline constexpr double kCardX = 1760, kCardY = 1850;

}  // namespace ic::fight
