// Swipes: one entity watches the first pointer, measures each stroke from press to release
// and applies the first rule of a fixed table that the stroke meets. Screen changes go
// through the camera's screen-in-use rule; up and down strokes on a shop are scroll requests.
// Swipes ignore the input gate. The desktop's arrow keys make the same strokes.
#pragma once
#include "ui/game_entity.h"

namespace ic {

// A finished stroke: its direction (degrees, 0 toward the right, 90 up), its travel in world
// pixels (y down) and its speed in pixels per frame.
struct Stroke {
  double pd = 0, dx = 0, dy = 0, speed = 0;
};

// The direction of a stroke of (dx, dy), y down, in [0, 360). Exact on the axes and the
// diagonals, where the rule bands meet.
double stroke_direction(double dx, double dy);

class SwipeControl : public GameEntity {
 public:
  static constexpr const char* kKind = "swipe_control";
  void on_create() override;
  void on_step() override;
  bool area(Rect&) const override { return false; }
  void vars(Vars& out) const override;

  // Applies the first rule the stroke meets, with the camera where it is now. True if a rule
  // held (a screen change toward no screen in use, or a refused scroll, still counts).
  bool apply(const Stroke& s);

  double Swipe = 0;
  double MouseXStart = 0, MouseYStart = 0;
  double MouseX = 0, MouseY = 0;  // the press's world point plus the finger's travel since
  double SwipeTime = 0;
  double PD = 0;
  double SwipeSpeed = 0;
  double MouseMove = 180;
  double Speed = 6;

 private:
  double start_view_x_ = 0, start_view_y_ = 0;  // the press, measured in the view
  void track_pointer();
  void take_key();
};

}  // namespace ic
