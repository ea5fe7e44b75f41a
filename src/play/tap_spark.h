// The sparks a counted tap throws from the finger, in the biceps' skin colour: three small
// stars flying apart and fading in a third of a second. None with reduce motion on. Their
// directions come from the tap count, not from the world's random numbers, so a run's angels,
// gain texts and fights stay as they were.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class TapSpark : public GameEntity {
 public:
  static constexpr const char* kKind = "tap_spark";
  static constexpr int kLife = 20;
  static constexpr int kPerTap = 3;
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;

  // Throws a tap's sparks from (x, y); nothing with reduce motion on.
  static void throw_from(World& w, GameState& s, double x, double y);
};

}  // namespace ic
