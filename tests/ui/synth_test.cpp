// The synthesised sounds: shapes and loudness of the four sounds, the seam of the music loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ui/synth.h"

namespace ic {
namespace {

int peak(const Pcm& p, size_t from = 0, size_t to = SIZE_MAX) {
  int m = 0;
  for (size_t i = from * 2; i < std::min(to * 2, p.samples.size()); ++i) m = std::max(m, std::abs(int(p.samples[i])));
  return m;
}

TEST(Synth, EachSoundHasItsLengthAndLoudness) {
  struct Case {
    Sound s;
    double min_s, max_s;
    int min_peak, max_peak;
  } cases[] = {
      {Sound::snd_tap, 0.06, 0.10, 16000, 32000},
      {Sound::snd_move, 0.12, 0.18, 8000, 24000},
      {Sound::snd_buy, 0.20, 0.30, 12000, 28000},
      {Sound::snd_music, 8, 16, 5000, 14000},  // quiet under the effects
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kSoundNames[static_cast<size_t>(c.s)]));
    Pcm p = synthesise(c.s);
    ASSERT_EQ(p.samples.size() % 2, 0u);
    EXPECT_GE(p.seconds(), c.min_s);
    EXPECT_LE(p.seconds(), c.max_s);
    EXPECT_GE(peak(p), c.min_peak);
    EXPECT_LE(peak(p), c.max_peak);
    if (c.s != Sound::snd_music) {
      // A one-shot starts and ends silent enough not to click.
      EXPECT_LT(peak(p, p.frames() - 8), 400);
      EXPECT_LT(std::abs(int(p.samples[0])), 2000);
    }
  }
}

TEST(Synth, TheMusicLoopHasNoSeam) {
  Pcm p = synthesise(Sound::snd_music);
  size_t n = p.frames();
  for (int ch = 0; ch < 2; ++ch) {
    auto at = [&](size_t i) { return int(p.samples[(i % n) * 2 + static_cast<size_t>(ch)]); };
    // The step from the last sample to the first is no bigger than the steps around it.
    int around = 1;
    for (size_t i = n - 200; i < n + 200; ++i)
      if (i != n - 1) around = std::max(around, std::abs(at(i + 1) - at(i)));
    EXPECT_LE(std::abs(at(0) - at(n - 1)), around) << "channel " << ch;
    // And the loop does not start on silence after a loud end, or the other way round.
    EXPECT_GT(peak(p, 0, 4410), 1000);
    EXPECT_GT(peak(p, n - 4410, n), 1000);
  }
}

}  // namespace
}  // namespace ic
