// One sum for a burst of taps. Tapping fast piles the taps' gain texts into a clump at the
// finger; from the third text that would overlap the others, the burst's texts are drawn as
// one sum over the finger that grows with each tap, then rises and fades once the taps pause.
// The texts live on with their own amounts and drift as before; only their drawing merges.
// Nothing here draws a random number, so a run's angels, texts and fights stay as they were.
#pragma once
#include "ui/game_entity.h"

namespace ic {

class GainText;

class GainSum : public GameEntity {
 public:
  static constexpr const char* kKind = "gain_sum";
  static constexpr int kGather = 3;     // texts at once, the new one counted, that merge
  static constexpr double kNear = 80;   // a text nearer than this to the finger would overlap
  static constexpr double kAbove = 30;  // the sum stands this far over the finger
  static constexpr int kPause = 30;     // frames without a tap that end the burst
  static constexpr int kLeave = 40;     // frames it then rises and fades

  // A tap's new gain text: merged into the burst's sum, or with the texts it would overlap
  // into a new sum, or left to drift alone. A new sum stands no higher than `top`.
  static void gather(World& w, GainText& fresh, double top);

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw() const override;
  bool area(Rect&) const override { return false; }
  void vars(Vars& out) const override;

  double amount = 0;   // the merged texts' amounts: what the burst's taps paid
  double taps = 0;     // texts merged
  double leaving = 0;  // 1 once the taps paused: it takes no more

 private:
  void take(GainText& t);
  double bump_ = 0;  // pixels it stands higher for a moment after each tap
};

}  // namespace ic
