// The big biceps on the main screen, and the controller of a run: run defaults, the load at
// game start (then every subsystem's start step), passive income, bonus angels, autosave, game end.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class Biceps : public GameEntity {
 public:
  static constexpr const char* kKind = "biceps";
  void on_create() override;
  void on_game_start() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_game_end() override;
  void on_destroy() override;
  void on_back_key() override;
  void on_suspend() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("can_get_money", can_get_money); }
  // A counted tap: the arm squashes and springs back for a few frames (not with reduce motion).
  void bounce() { bounce_left_ = kBounceFrames; }
  static constexpr int kBounceFrames = 10;

  double can_get_money = 1;

 private:
  void pay_passive_income();
  void choose_sprite();
  void spawn_angel();

  double suspend_saved_at_ = -1;
  int bounce_left_ = 0;  // clock seconds of the last save for leaving sight; -1 none
};

// The biceps look for a colour (1 white, 2 black, 3 yellow) and the money achievements held;
// null for an unknown colour.
const char* biceps_sprite(double colour, const struct GameState& s);

}  // namespace ic
