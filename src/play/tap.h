// Tapping: the tap area over the biceps, the floating text of a tap, and the input gate.
#pragma once
#include "ui/game_entity.h"

namespace ic {

// The invisible area over the biceps that credits taps, counts the streak and shakes the camera.
class TapGainInvisible : public GameEntity {
 public:
  static constexpr const char* kKind = "tap_gain_invisible";
  void on_create() override;
  void on_pressed() override;
  // Space or Enter with the main screen in view: a tap on the biceps.
  bool on_key(Key k) override;
  void on_timer(int index) override;
  void on_step() override;
  void vars(Vars& out) const override {
    out.emplace_back("tap_counter", tap_counter);
    out.emplace_back("alarm_on", alarm_on);
  }

  double tap_counter = 0;
  double alarm_on = 0;

 private:
  void tap_at(double px, double py);  // the gain text rises from (px, py)
  int camera_id_ = -1;                // the camera the shake moves, once found
};

// "+ 12.50" drifting away from the finger.
class GainText : public GameEntity {
 public:
  static constexpr const char* kKind = "gain_text";
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("amount", amount);
    out.emplace_back("merged", merged ? 1.0 : 0.0);
  }

  double amount = 0;
  bool merged = false;  // drawn as part of a burst's sum (gain_sum), not alone
};

// Reopens the input gate one frame after a handled pointer action.
class LimitClick : public GameEntity {
 public:
  static constexpr const char* kKind = "limit_click";
  void on_create() override;
  void on_step() override;
  void vars(Vars& out) const override { out.emplace_back("step_count", step_count); }

  double step_count = 0;
};

// A tap's gain as its floating text shows it: "+ 1.20" in neon, outlined, centred on (x, y).
void draw_gain(Draw& d, const GameState& s, double x, double y, double amount, double alpha);

// What one tap earns now: GPC times the prestige, streak and video factors.
double tap_income(const struct GameState& s);

}  // namespace ic
