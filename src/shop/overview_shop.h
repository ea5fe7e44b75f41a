// The gym's overview button: slides the six machine buttons one screen down out of view, to
// show the gym behind them, and back. The game controller slides them out at a start with
// the gym locked; the gym purchase slides them back in.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class OverviewShop : public GameEntity {
 public:
  static constexpr const char* kKind = "overview_shop";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_timer(int index) override;
  void on_step() override;

  // A slide asked for or under way (timer 0 out, timer 1 in).
  bool sliding() const;
  // The gym purchase: the machines come back in view, at once or after a running slide out.
  void slide_in();

 private:
  void slide(int timer, double dy, double overview_on);
  bool in_after_out_ = false;
};

}  // namespace ic
