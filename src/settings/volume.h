// The volume switch `volume` of the settings screen: each press steps the music's and the
// effects' volumes through a few mixes (both full, music half, music off, both half), says the
// new mix for a moment and writes it to the settings file at once. Mute stays the sound
// switch's: these volumes sit under its master gain.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

class VolumeSwitch : public GameEntity {
 public:
  static constexpr const char* kKind = "volume";
  struct Mix {
    double music, effects;
  };
  static constexpr Mix kMixes[] = {{1, 1}, {0.5, 1}, {0, 1}, {0.5, 0.5}};
  static constexpr int kCaptionFrames = 120;
  static constexpr double kCaptionRoom = 250;  // inside its pill, 276 wide

  void on_create() override;
  void on_game_start() override;
  void on_pressed() override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override;

  // The mix the state's volumes are nearest to (hand-edited volumes may be anything).
  static int nearest_mix(const GameState& s);
  // "Music 50% · Effects 100%".
  static std::string caption(const GameState& s);

 private:
  int caption_left_ = 0;
};

}  // namespace ic
