// The fight screen at rest: the "Ready" button, which starts a fight once the balance reaches
// the threshold (it costs nothing), and the reminder `text` of the balance needed. Both step
// aside while a fight and its result run.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class FightStart : public GameEntity {
 public:
  static constexpr const char* kKind = "fight_start";
  void on_create() override;
  void on_step() override;
  void on_pressed() override;
  void on_draw() const override;
};

class FightText : public GameEntity {
 public:
  static constexpr const char* kKind = "text";
  void on_create() override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }
};

}  // namespace ic
