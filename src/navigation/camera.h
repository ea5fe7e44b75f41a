// The camera: the world point at the centre of the view, gliding toward its target a tenth
// of the remaining way each frame. Moves add whole-screen deltas to the target.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Camera : public GameEntity {
 public:
  static constexpr const char* kKind = "camera";
  void on_create() override;
  void on_step() override;
  bool area(Rect&) const override { return false; }
  void vars(Vars& out) const override {
    out.emplace_back("xTo", xTo);
    out.emplace_back("yTo", yTo);
  }

  // Whether the target moved by (dx, dy) would be the centre of a screen in use.
  bool can_move(double dx, double dy) const;
  // Adds (dx, dy) to the target if it leads to a screen in use; false, and no change, if not.
  bool move_target(double dx, double dy);

  double xTo = 0, yTo = 0;
};

// The one camera of the world, or null.
Camera* find_camera(World& w);

// A screen change by a navigation button, swipe or key: if the target moved by (dx, dy) is a
// screen in use, optionally stop the shake, play `snd_move` and move the target. Returns
// whether the move was made; a refused move does nothing at all.
bool change_screen(World& w, double dx, double dy, bool reset_shake);

}  // namespace ic
