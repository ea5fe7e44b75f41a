// The streak meter `streak_meter` on the wall by the arm: while a streak window runs it fills
// with the window's taps over a track that marks the two bonus bands (32 to 39 taps for ×1.2,
// 45 and more for ×1.4), with the window's time left under it; and when a bonus begins it
// calls out the new factor with a `streak_pop`. It only reads the tap area and the state: the
// streak's rules stay the tap area's.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

class StreakMeter : public GameEntity {
 public:
  static constexpr const char* kKind = "streak_meter";
  static constexpr int kTrackTaps = 50;    // the track's end, in taps
  static constexpr double kTapPixels = 3;  // its art's scale
  void on_create() override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override;

 private:
  double last_factor_ = 1;
};

// "×1.2" over the meter for a second as a bonus begins: it rises slowly, or, with reduce
// motion on, stands still; then it fades.
class StreakPop : public GameEntity {
 public:
  static constexpr const char* kKind = "streak_pop";
  static constexpr int kLife = 75;
  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override { out.emplace_back("factor", factor); }
  void start(double f);

  double factor = 1;

 private:
  int age_ = 0;
};

// "×1.2", "×1.4".
std::string factor_text(double factor);

}  // namespace ic
