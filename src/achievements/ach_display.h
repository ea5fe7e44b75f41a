// The achievement popup: a banner that slides onto the main screen's top-left corner, stays,
// then slides on to the right while it fades. One per grant; each shows the row it was
// made for. Popups wait their turn: the next slides in as the one before begins to leave.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class AchDisplay : public GameEntity {
 public:
  static constexpr const char* kKind = "ach_display";
  static constexpr int kStay = 350, kExit = 25;
  static constexpr double kStep = 20;

  // The row this popup announces; the tracker calls it right after creating the popup.
  void announce(int row);
  int row() const { return row_; }
  bool waiting() const { return waiting_ != 0; }

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_held() override;
  void on_released() override;
  void on_draw() const override;
  void vars(Vars& out) const override;
  // The card the sprite shows, narrower than the sprite: a hold beside it is no hold on it.
  bool area(Rect& r) const override;

  double not_moving = 1;      // 1 while the slide may step, 0 while it rests
  double distance = 400;      // pixels of one slide
  double distance_moved = 0;  // pixels slid so far in the current slide
  double fading = 0;          // 1 once it has begun to leave

 private:
  void begin_slide();
  void leave();

  int row_ = -1;
  double waiting_ = 0;  // 1 while an earlier popup still holds the corner
};

}  // namespace ic
