// The pacing of game frames against the loop's clock: 60 a second at any refresh rate, a
// bounded catch-up after a stall, nothing owed for skipped time or a clock that steps back.
#include "runtime/frame_pacer.h"

#include <gtest/gtest.h>

namespace ic {
namespace {

// Frames run over one second of loop turns every `step_ms`, after the first turn.
int frames_in_a_second(double step_ms) {
  FramePacer p;
  p.start(0);
  p.due(0);
  int n = 0;
  for (double t = step_ms; t <= 1000 + 1e-9; t += step_ms) n += p.due(t);
  return n;
}

TEST(FramePacer, SixtyFramesASecondAtAnyRefreshRate) {
  struct Case {
    double hz;
  };
  for (Case c : {Case{60}, Case{120}, Case{144}, Case{240}, Case{30}, Case{50}}) {
    int n = frames_in_a_second(1000.0 / c.hz);
    EXPECT_GE(n, 59) << c.hz << " Hz";
    EXPECT_LE(n, 60) << c.hz << " Hz";
  }
}

TEST(FramePacer, FirstTurnRunsOneFrameAndAStallCatchesUpOnlyAFew) {
  FramePacer p;
  p.start(1000);
  EXPECT_EQ(p.due(1000), 1);
  EXPECT_EQ(p.due(1000 + 10000), FramePacer::kMaxCatchUp);  // ten seconds lost are not raced through
  EXPECT_EQ(p.due(1000 + 10000 + 1), 0);                    // and not owed afterwards
}

TEST(FramePacer, SkippedTimeAndABackwardClockOweNothing) {
  FramePacer p;
  p.start(0);
  p.due(0);
  p.skip(60000);  // a minute hidden
  EXPECT_EQ(p.due(60001), 0);
  EXPECT_EQ(p.due(50000), 0);  // the clock stepped back
  EXPECT_EQ(p.due(50000 + FramePacer::kFrameMs + 0.01), 1);
}

}  // namespace
}  // namespace ic
