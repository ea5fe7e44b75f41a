// Sound as sample buffers: 16-bit stereo at 44.1 kHz. The game makes its sounds as these and
// hands them to the audio platform.
#pragma once
#include <cstdint>
#include <vector>

namespace ic {

inline constexpr int kSampleRate = 44100;

// 16-bit stereo, interleaved left, right.
struct Pcm {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

}  // namespace ic
