// The locked gym: the sign that sells the gym itself for 15000 Gains, and the veil over the
// gym screen until it is bought. A start with the gym locked places both (and slides the
// machines away); the purchase removes both and brings the machine list back in view.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class BuyGym : public GameEntity {
 public:
  static constexpr const char* kKind = "buy_gym";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_begin_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("price", price); }

  double price = 15000;
  // A refused price shows red this many frames.
  static constexpr int kRedFrames = 24;

 private:
  int refused_ = 0;
};

class GymBlur : public GameEntity {
 public:
  static constexpr const char* kKind = "gym_blur";
  void on_create() override;
};

void lock_gym_at_start(World& w);

}  // namespace ic
