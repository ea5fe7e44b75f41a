// The motion switch `motion` of the settings screen: reduce motion on (no screen shake, screen
// moves made at once) or off. The setting lives in the settings file beside the save, read at
// every start and written the moment it changes.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class MotionSwitch : public GameEntity {
 public:
  static constexpr const char* kKind = "motion";
  void on_create() override;
  void on_game_start() override;
  void on_pressed() override;
  void on_step() override;
  void vars(Vars& out) const override { out.emplace_back("reduce_motion", state().settings.reduce_motion ? 1.0 : 0.0); }
};

}  // namespace ic
