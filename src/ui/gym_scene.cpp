// The gym scene's placing, by kind name, from the gym row's own columns.
#include "ui/gym_scene.h"

#include "runtime/world.h"
#include "state/game_state.h"
#include "state/world_state.h"
#include "ui/kind_list.h"

namespace ic {

void place_gym_decorations(World& w, const GymItem& row, int r) {
  if (!row.decoration.empty()) w.create_kind(row.decoration, row.deco_x, row.deco_y);
  if (r == 1) create_kind(w, Kind::gym_weight_right, kWeightRightX, kWeightRightY);
}

void place_owned_gym_machines(World& w) {
  const auto& gym = state_of(w).GymArray;
  for (size_t r = 1; r <= 7 && r < gym.size(); ++r)
    if (gym[r].times_bought >= 1) place_gym_decorations(w, gym[r], static_cast<int>(r));
}

}  // namespace ic
