// The notice at the first start after a break: what the gym earned while the game was closed,
// and on a tab under it how long that was and how much of it was paid. It stays 300 frames, fades for 50 and goes; the first press starts the fade at once, and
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

// The line under the notice: how long the game was closed (`away` seconds, -1 unknown) and
// what the gym paid for (`paid` seconds): "away 12 min · paid in full", or "away 2 h 00 min ·
// paid 1 h, the gym's limit" past the cap. Empty when the time away is unknown or nothing
// was paid.
std::string away_line(double away, double paid);

}  // namespace ic
