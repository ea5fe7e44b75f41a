// The first-run tutorial: eight picture pages over the main screen, turned one accepted
// release at a time; the release on the last page closes it for good (`tutorial` 1).
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Tut01 : public GameEntity {
 public:
  static constexpr const char* kKind = "tut_01";
  static constexpr int kPages = 8;
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // Space or Enter turns the page, as a tap does; the tutorial takes every other key too, so
  // nothing under it acts.
  bool on_key(Key k) override;
};

// The start's tutorial: opened at the main screen's corner while the player has not finished it.
void open_tutorial_at_start(World& w);

}  // namespace ic
