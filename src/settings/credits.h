// The credits: the button `credits`, the overlay `credits_show` it opens over the stats and
// settings screen, and the two pieces that move on it, `credits_spiner` and `credits_flying`.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Credits : public GameEntity {
 public:
  static constexpr const char* kKind = "credits";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
};

// Drawn as its sprite: what the game is, that its art and sounds are its own, and the
// libraries it stands on with their licences; below them the version and where the notices
// with the licences' texts are. A release on it closes it.
class CreditsShow : public GameEntity {
 public:
  static constexpr const char* kKind = "credits_show";
  void on_create() override;
  void on_draw() const override;
  void on_pressed() override;
  void on_released() override;
  // Escape closes the credits, wherever the camera is: it never ends the game while they are open.
  bool on_key(Key k) override;
};

// A weight plate at a third of its size, turning half a degree every frame.
class CreditsSpiner : public GameEntity {
 public:
  static constexpr const char* kKind = "credits_spiner";
  void on_create() override;
  void on_step() override;
};

// A winged dumbbell, flapping in place.
class CreditsFlying : public GameEntity {
 public:
  static constexpr const char* kKind = "credits_flying";
  void on_create() override;
};

}  // namespace ic
