// The sound switch `mute`: a press turns every sound off or on at once, through the master
// gain; the setting reaches the save file with the next save.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Mute : public GameEntity {
 public:
  static constexpr const char* kKind = "mute";
  void on_create() override;
  void on_pressed() override;
};

// The saved sound setting, applied at a start: the master gain and the switch's look.
void apply_sound_setting(World& w);

}  // namespace ic
