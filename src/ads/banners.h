// The entities that ask the advertising service for banners and an early interstitial:
// `TEST_PLACED_BANNER`, `TEST_LOAD_ADD` and `TEST_BANNER`. None of them draws anything itself.
#pragma once
#include "ui/game_entity.h"

namespace ic {

inline constexpr int kAndroid = 4;  // the runtime's system type code

// A standard banner at this entity's own x and y, 100 frames after the start.
class TestPlacedBanner : public GameEntity {
 public:
  static constexpr const char* kKind = "TEST_PLACED_BANNER";
  void on_game_start() override { set_timer(0, 100); }
  void on_timer(int index) override;
};

// On Android, an interstitial asked for as soon as the entity exists.
class TestLoadAdd : public GameEntity {
 public:
  static constexpr const char* kKind = "TEST_LOAD_ADD";
  void on_create() override;
};

// A full-width banner centred on the bottom edge of the display, with test advertisements on,
// and a show of the interstitial, all when created.
class TestBanner : public GameEntity {
 public:
  static constexpr const char* kKind = "TEST_BANNER";
  void on_create() override;
};

}  // namespace ic
