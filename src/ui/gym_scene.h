// The gym scene's placing: the decorations a gym row brings, created by kind name. Both the
// machine's first purchase and the start (for machines already owned) place them alike.
#pragma once

namespace ic {

class World;
struct GymItem;

// Where the first weights stand a second rack.
inline constexpr double kWeightRightX = 448, kWeightRightY = 1095;

// The decorations of gym row r, as its first purchase places them: the row's own kind at
// its place (none for a row without one) and, for row 1, `gym_weight_right` beside it.
void place_gym_decorations(World& w, const GymItem& row, int r);

// At a start: the decorations of every machine already owned, row by row.
void place_owned_gym_machines(World& w);

}  // namespace ic
