// The notation switch `notation` of the settings screen: how amounts from 1000 on are written,
// the game's own units, scientific (3.74e46) or engineering (37.4e45), in turn at each press.
// The setting lives in the settings file beside reduce motion, written the moment it changes.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class NotationSwitch : public GameEntity {
 public:
  static constexpr const char* kKind = "notation";
  void on_create() override;
  void on_game_start() override;
  void on_pressed() override;
  void on_step() override;
  void vars(Vars& out) const override { out.emplace_back("notation", static_cast<double>(state().settings.notation)); }
};

}  // namespace ic
