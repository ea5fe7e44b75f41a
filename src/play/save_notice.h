// The notice that this run cannot save, or that the last save failed, and why: a banner at
// the top of whichever screen is shown. A press puts it away.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class SaveNotice : public GameEntity {
 public:
  static constexpr const char* kKind = "save_notice";
  void on_create() override;
  void on_step() override;
  void on_pressed() override;
  void on_draw() const override;

 private:
  void follow_view();
};

}  // namespace ic
