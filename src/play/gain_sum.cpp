// The burst's sum and how a tap's text joins it.
#include "play/gain_sum.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "play/tap.h"
#include "runtime/world.h"
#include "ui/depths.h"

namespace ic {

void GainSum::gather(World& w, GainText& fresh, double top) {
  for (GainSum* s : w.all<GainSum>()) {
    if (s->leaving == 0) {
      s->take(fresh);
      return;
    }
  }
  std::vector<GainText*> near;
  for (GainText* t : w.all<GainText>())
    if (t != &fresh && !t->merged && t->alpha > 0 && std::hypot(t->x - fresh.x, t->y - fresh.y) < kNear)
      near.push_back(t);
  if (near.size() + 1 < kGather) return;
  // Over the finger, and far enough from the screen's edges that the sum fits inside the
  // narrowest view.
  const double left = std::floor(fresh.x / 400) * 400;
  GainSum& s = w.create<GainSum>(std::clamp(fresh.x, left + 39 + 70, left + 361 - 70), std::max(fresh.y - kAbove, top));
  for (GainText* t : near) s.take(*t);
  s.take(fresh);
}

void GainSum::take(GainText& t) {
  t.merged = true;
  amount += t.amount;
  taps += 1;
  set_timer(0, kPause);
  if (!state().settings.reduce_motion) bump_ = 5;
}

void GainSum::on_create() {
  depth = depth::kFloatingText - 1;  // over the texts it gathers
  alpha = 1;
  set_timer(0, kPause);
}

void GainSum::on_timer(int index) {
  if (index == 0) {
    leaving = 1;
    if (!state().settings.reduce_motion) {
      direction = 90;
      speed = 1;
    }
    set_timer(1, kLeave);
  } else if (index == 1) {
    destroy();
  }
}

void GainSum::on_step() {
  bump_ = std::max(0.0, bump_ - 1);
  if (leaving == 1) alpha -= 1.0 / kLeave;
}

void GainSum::on_draw() const { draw_gain(draw(), state(), x, y - bump_, amount, alpha); }

void GainSum::vars(Vars& out) const {
  out.emplace_back("amount", amount);
  out.emplace_back("taps", taps);
  out.emplace_back("leaving", leaving);
}

}  // namespace ic
