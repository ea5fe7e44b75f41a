// The text size switch `text_size` on the statistics card's footer, beside the records' pill:
// normal or large text (every text the game writes kLargeText times as big, as far as its box
// lets it). The setting lives in the settings file with the others, written the moment it
// changes; the world draws every entity's texts at the size it sets.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class TextSizeSwitch : public GameEntity {
 public:
  static constexpr const char* kKind = "text_size";
  void on_create() override;
  void on_game_start() override;
  void on_pressed() override;
  void on_step() override;
  void vars(Vars& out) const override { out.emplace_back("large_text", state().settings.large_text ? 1.0 : 0.0); }

 private:
  void follow_setting();
};

}  // namespace ic
