// The notice at the first start after a break: what the gym earned while the game was closed.
// It stays 300 frames, fades for 50 and goes; the first press starts the fade at once, and
// while it fades it takes no press.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

class OfflineGainShow : public GameEntity {
 public:
  static constexpr const char* kKind = "offline_gain_show";
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_pressed() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("fading", fading); }

  double fading = 0;
};

// The notice's text for an offline gain of `a`.
std::string offline_gain_text(double a, Notation n);

}  // namespace ic
