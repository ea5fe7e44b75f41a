// Turns the time a front end's loop has seen pass into whole game frames at exactly 60 a
// second, whatever rate the loop itself runs at: a faster display runs no faster, a stall
// is caught up by at most a few frames and the rest forgotten. The window and the page both
// pace their loops with it.
#pragma once
#include <cmath>

namespace ic {

class FramePacer {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameMs = 1000.0 / kFramesPerSecond;
  static constexpr int kMaxCatchUp = 5;

  // Starts the count at `now_ms`; the first call after it owes one frame, so the game starts at once.
  void start(double now_ms) {
    last_ = now_ms;
    owed_ = kFrameMs;
  }
  // Time passed that the game does not see (the page was hidden): nothing is owed for it.
  void skip(double now_ms) {
    last_ = now_ms;
    owed_ = 0;
  }
  // The frames to run now.
  int due(double now_ms) {
    double passed = now_ms - last_;
    last_ = now_ms;
    if (std::isfinite(passed) && passed > 0) owed_ += passed;  // a clock that steps back owes nothing
    int n = 0;
    while (owed_ >= kFrameMs && n < kMaxCatchUp) {
      owed_ -= kFrameMs;
      ++n;
    }
    if (owed_ >= kFrameMs) owed_ = std::fmod(owed_, kFrameMs);  // a long stall is forgotten, not raced
    return n;
  }
  // How long until the next frame is owed.
  double until_next_ms() const { return kFrameMs - owed_; }

 private:
  double last_ = 0, owed_ = 0;
};

}  // namespace ic
