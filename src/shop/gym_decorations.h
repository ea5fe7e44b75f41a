// The gym scene: a decoration for each machine owned, standing on the gym floor, and the
// second rack of weights that the first set of weights brings. They only show their sprites.
#pragma once
#include "ui/game_entity.h"

namespace ic {

struct DecorationRow {
  const char* kind;
  const char* sprite;
};

inline constexpr DecorationRow kGymDecorations[] = {
    {"gym_weights", "spr_gym_weights"},     {"gym_weight_right", "spr_gym_weight_right"},
    {"gym_treadmill", "spr_gym_treadmill"}, {"gym_squat_rack", "spr_gym_squat_rack"},
    {"gym_bench", "spr_gym_bench"},         {"gym_leg_press", "spr_gym_leg_press"},
    {"gym_pec_deck", "spr_gym_pec_deck"},   {"gym_pull_machine", "spr_gym_pull_machine"},
};

// A decoration stands still in the scenery layer, showing its sprite.
void stand_decoration(Entity& e, const char* sprite);

template <int K>
class GymDecoration : public GameEntity {
 public:
  static constexpr const char* kKind = kGymDecorations[K].kind;
  void on_create() override { stand_decoration(*this, kGymDecorations[K].sprite); }
};

using GymWeights = GymDecoration<0>;
using GymWeightRight = GymDecoration<1>;
using GymTreadmill = GymDecoration<2>;
using GymSquatRack = GymDecoration<3>;
using GymBench = GymDecoration<4>;
using GymLegPress = GymDecoration<5>;
using GymPecDeck = GymDecoration<6>;
using GymPullMachine = GymDecoration<7>;

}  // namespace ic
