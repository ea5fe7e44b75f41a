// The navigation buttons: each shows its pressed look on a press and, on the release, moves
// the camera target by one screen. Both go through the input gate. One row per kind.
#pragma once
#include "ui/game_entity.h"
#include "ui/depths.h"

namespace ic {

struct NavRow {
  const char* kind;
  double dx, dy;               // added to the camera target on release
  bool resets_shake;           // the four buttons that leave the main screen stop the shake
  const char* sprite;          // after a release
  const char* sprite_pressed;  // while pressed
  double angle;                // how the art is turned: spr_back's arrow points left
  bool mirror;
};

enum NavRowId { kMoveGym, kMoveShop, kMoveStats, kMoveAch, kMoveRight, kBackLeft, kBackRight, kBackUp, kBackDown };

inline constexpr NavRow kNavRows[] = {
    {"move_gym", -400, 0, true, "spr_ui_gym", "spr_ui_gym_pressed", 0, false},
    {"move_shop", 400, 0, true, "spr_ui_shop", "spr_ui_shop_pressed", 0, false},
    {"move_stats", 0, -720, true, "spr_ui_config", "spr_ui_config_pressed", 0, false},
    {"move_ach", 0, 720, true, "spr_ui_achiev", "spr_ui_achiev_pressed", 0, false},
    {"move_right", 400, 0, false, "spr_next", "spr_next_pressed", 0, false},
    {"back_left", -400, 0, false, "spr_back", "spr_back_pressed", 0, false},
    {"back_right", 400, 0, false, "spr_back", "spr_back_pressed", 0, true},
    {"back_up", 0, -720, false, "spr_back", "spr_back_pressed", 270, false},
    {"back_down", 0, 720, false, "spr_back", "spr_back_pressed", 90, false},
};

class NavButton : public GameEntity {
 public:
  explicit NavButton(const NavRow& row) : row_(row) {}
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  void on_draw() const override;
  void vars(Vars& out) const override;

  const NavRow& row() const { return row_; }
  // The main screen's cart and gym buttons: a badge while their shops hold a row the balance
  // pays for (the gym's once the gym is bought).
  bool badge() const;
  // Draws and hits at s times the size, keeping the mirror.
  NavButton& scaled(double s) {
    xscale *= s;
    yscale *= s;
    return *this;
  }
  // In a shop header's 48-pixel socket: three quarters of the size, and drawn over the header
  // and the locked gym's veil like the gym's overview button beside it, so the way back always
  // shows and takes the press first.
  NavButton& on_shop_header() {
    depth = depth::kVeilPanel - 1;
    return scaled(0.75);
  }

 private:
  const NavRow& row_;
};

template <NavRowId R>
class NavButtonOf : public NavButton {
 public:
  static constexpr const char* kKind = kNavRows[R].kind;
  NavButtonOf() : NavButton(kNavRows[R]) {}
};

using MoveGym = NavButtonOf<kMoveGym>;
using MoveShop = NavButtonOf<kMoveShop>;
using MoveStats = NavButtonOf<kMoveStats>;
using MoveAch = NavButtonOf<kMoveAch>;
using MoveRight = NavButtonOf<kMoveRight>;
using BackLeft = NavButtonOf<kBackLeft>;
using BackRight = NavButtonOf<kBackRight>;
using BackUp = NavButtonOf<kBackUp>;
using BackDown = NavButtonOf<kBackDown>;

}  // namespace ic
