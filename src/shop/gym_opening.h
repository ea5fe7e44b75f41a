// `gym_opening`: the moment the gym is bought. For a second and a half the room shows over the
// machine list as it slides in: the gym's floor with every machine it can hold standing faintly
// in its place, popping in one after another, and a card that says what the gym is for. Then it
// fades, and the list is where the purchase put it. A tap ends it at once and goes on to
// whatever it was for. With reduce motion on the machines stand there from the start.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class GymOpening : public GameEntity {
 public:
  static constexpr const char* kKind = "gym_opening";
  static constexpr int kLife = 90, kFade = 20;
  // Frames between one machine's pop and the next's, and the length of a pop.
  static constexpr int kStagger = 5, kPop = 12;
  static constexpr const char* kTitle = "Your gym is open!";
  static constexpr const char* kLine = "Buy machines: they earn while you're away";

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("age", age); }

  double age = 0;  // frames shown
};

// The size of machine `k`'s pop `age` frames into the moment: 0 before its turn, a little past
// 1 as it lands, then 1. Always 1 with reduce motion on.
double gym_opening_scale(int k, double age, bool reduce_motion);

}  // namespace ic
