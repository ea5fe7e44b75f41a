// Clocks: the device's real one, and the one that advances a frame at a time.
#pragma once
#include "runtime/platform.h"

namespace ic {

// Seconds since the start of the current year, by local time, now.
double seconds_of_year_now();

class SystemClock : public Clock {
 public:
  double now() override { return seconds_of_year_now(); }
};

// Starts where it is told and advances 1/60 s every frame; `set` moves it.
class FrameClock : public Clock {
 public:
  explicit FrameClock(double start) : t_(start) {}
  double now() override { return t_; }
  void frame_passed() override { t_ += 1.0 / 60.0; }
  void set(double t) { t_ = t; }

 private:
  double t_;
};

}  // namespace ic
