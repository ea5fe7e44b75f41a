// The achievements screen's header: a bar over the top of the list that hides the row above
// the list's window, holds the way back up, and counts the achievements held.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class AchTop : public GameEntity {
 public:
  static constexpr const char* kKind = "ach_top";
  void on_create() override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }  // takes no taps: the buttons on it do
};

}  // namespace ic
